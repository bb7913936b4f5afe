// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "voice/soundserversink.h"

#include <QByteArray>
#include <QFile>

#include "voice/voicelibraries.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A server that answers nothing for this long counts as gone.
constexpr auto kPatience = 2s;
// How far ahead of what is heard the sound is handed to the server: enough for a busy machine,
// little enough that a stopped text is gone at once from what is queued.
constexpr auto kAhead = 200ms;
// How much must be handed on before a text starts to play.
constexpr auto kStartWith = 20ms;

// Where libpulse looks for the key the server may ask of its clients; a server started for the
// user writes it there.
bool userHasCookie()
{
    const QByteArray home = qgetenv("HOME");
    QByteArray config = qgetenv("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = home + "/.config";
    return QFile::exists(QString::fromLocal8Bit(config + "/pulse/cookie"))
        || QFile::exists(QString::fromLocal8Bit(home + "/.pulse-cookie"));
}

// Where there is no key, libpulse would make one and write it into the user's folder. It is
// given a key in memory instead (a server that started would have written the real one; a
// server that asks for none ignores it), open until the connection is made.
class CookieInMemory {
public:
    CookieInMemory() : m_fd(memfd_create("cookie", MFD_CLOEXEC))
    {
        const char key[256] = {};
        if (m_fd >= 0 && ::write(m_fd, key, sizeof key) != ssize_t(sizeof key)) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~CookieInMemory()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CookieInMemory(const CookieInMemory&) = delete;
    CookieInMemory& operator=(const CookieInMemory&) = delete;

    bool giveTo(const PulseLibrary& pa, pa_context* context) const
    {
        const QByteArray path = "/proc/self/fd/" + QByteArray::number(m_fd);
        return m_fd >= 0 && pa.pa_context_load_cookie_from_file(context, path.constData()) == 0;
    }

private:
    int m_fd;
};

class SoundServerSink final : public AudioSink {
public:
    ~SoundServerSink() override { close(); }

    bool open(int sampleRate) override
    {
        close();
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        m_pa = pulseLibrary();
        if (runtime.isEmpty() || !m_pa)
            return false;
        const QByteArray server = "unix:" + runtime + "/pulse/native";

        m_loop = m_pa->pa_mainloop_new();
        m_context = m_pa->pa_context_new(m_pa->pa_mainloop_get_api(m_loop), "Mr. Tumbo");
        std::optional<CookieInMemory> cookie;
        if (m_context && !userHasCookie())
            cookie.emplace();
        if (!m_context || (cookie && !cookie->giveTo(*m_pa, m_context))
            || m_pa->pa_context_connect(m_context, server.constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
            || !waitFor([this] { return !PA_CONTEXT_IS_GOOD(contextState()) || contextState() == PA_CONTEXT_READY; })
            || contextState() != PA_CONTEXT_READY) {
            close();
            return false;
        }

        const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(sampleRate), 1};
        m_bytesPerSecond = std::uint32_t(sampleRate) * 2;
        pa_buffer_attr buffer{};
        buffer.maxlength = std::uint32_t(-1);
        buffer.tlength = bytesFor(kAhead);
        buffer.prebuf = bytesFor(kStartWith);
        buffer.minreq = std::uint32_t(-1);
        buffer.fragsize = std::uint32_t(-1);
        m_stream = m_pa->pa_stream_new(m_context, "Voce", &format, nullptr);
        if (!m_stream
            || m_pa->pa_stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0
            || !waitFor([this] { return m_pa->pa_stream_get_state(m_stream) != PA_STREAM_CREATING; })
            || !healthy()) {
            close();
            return false;
        }
        return true;
    }

    bool write(std::span<const std::int16_t> samples) override
    {
        const auto* bytes = reinterpret_cast<const char*>(samples.data());
        std::size_t left = samples.size_bytes();
        while (left > 0) {
            if (!healthy())
                return fail();
            std::size_t room = m_pa->pa_stream_writable_size(m_stream);
            if (room == std::size_t(-1))
                return fail();
            if (room == 0) {
                // Waits until the server has played enough to take more.
                if (!waitFor([this] { return !healthy() || m_pa->pa_stream_writable_size(m_stream) > 0; }))
                    return fail();
                continue;
            }
            const std::size_t now = std::min(left, room) & ~std::size_t(1);
            if (now == 0 || m_pa->pa_stream_write(m_stream, bytes, now, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return fail();
            bytes += now;
            left -= now;
        }
        m_pa->pa_mainloop_iterate(m_loop, 0, nullptr);
        return healthy() || fail();
    }

    void discard() override
    {
        if (healthy())
            complete(m_pa->pa_stream_flush(m_stream, nullptr, nullptr));
    }

    void finishText() override
    {
        if (healthy())
            complete(m_pa->pa_stream_trigger(m_stream, nullptr, nullptr));
    }

private:
    std::uint32_t bytesFor(std::chrono::milliseconds time) const
    {
        return std::uint32_t(m_bytesPerSecond * time.count() / 1000) & ~1U;
    }

    pa_context_state_t contextState() const { return m_pa->pa_context_get_state(m_context); }

    bool healthy() const
    {
        return m_stream && contextState() == PA_CONTEXT_READY && m_pa->pa_stream_get_state(m_stream) == PA_STREAM_READY;
    }

    // Runs the server's conversation until `done` holds; false where the server fails or
    // keeps silent too long.
    template<typename Done>
    bool waitFor(Done done)
    {
        const auto deadline = Clock::now() + kPatience;
        while (!done()) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (left <= 0us)
                return false;
            if (m_pa->pa_mainloop_prepare(m_loop, int(left.count())) < 0 || m_pa->pa_mainloop_poll(m_loop) < 0
                || m_pa->pa_mainloop_dispatch(m_loop) < 0)
                return false;
        }
        return true;
    }

    // Waits for the server to carry out a request, where the stream still works.
    void complete(pa_operation* operation)
    {
        if (!operation)
            return;
        waitFor([&] { return m_pa->pa_operation_get_state(operation) != PA_OPERATION_RUNNING; });
        m_pa->pa_operation_unref(operation);
    }

    bool fail()
    {
        close();
        return false;
    }

    void close()
    {
        if (m_stream) {
            m_pa->pa_stream_disconnect(m_stream);
            m_pa->pa_stream_unref(m_stream);
            m_stream = nullptr;
        }
        if (m_context) {
            m_pa->pa_context_disconnect(m_context);
            m_pa->pa_context_unref(m_context);
            m_context = nullptr;
        }
        if (m_loop) {
            m_pa->pa_mainloop_free(m_loop);
            m_loop = nullptr;
        }
    }

    const PulseLibrary* m_pa = nullptr;
    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    std::uint32_t m_bytesPerSecond = 0;
};

} // namespace

std::unique_ptr<AudioSink> makeSoundServerSink()
{
    return std::make_unique<SoundServerSink>();
}
