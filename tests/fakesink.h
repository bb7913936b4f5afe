// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "voice/speaker.h"

#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// What a fake sink was asked to do, in order, kept after the speaker that owns the sink is
// gone. The semaphores are released as each call comes in, for a test to wait on.
struct SinkLog {
    enum Call { Open, Write, Discard, FinishText };
    struct Entry {
        Call call;
        std::vector<std::int16_t> samples; // of a write
        QThread* thread;
    };

    std::atomic<bool> opens = true; // whether the next open() succeeds
    int failingWrite = 0;        // the number of the write that fails (from 1), 0 for none
    std::atomic<bool> writesWait = false; // each write waits for `mayWrite` before it is taken
    std::atomic<bool> opensWait = false;  // each open waits for `mayOpen`, as a server that hangs
    int sampleRate = 0;

    QSemaphore mayWrite;
    QSemaphore mayOpen;
    QSemaphore opening;          // an open came in (before it waits)
    QSemaphore written;          // a write came in (before it waits)
    QSemaphore discarded;
    QSemaphore finished;

    // Forgets the calls that came in so far, for a test to wait for the next ones.
    void forgetArrivals()
    {
        for (QSemaphore* arrival : {&written, &discarded, &finished})
            arrival->tryAcquire(arrival->available());
    }

    std::vector<Call> calls() const
    {
        const std::lock_guard lock(mutex);
        std::vector<Call> result;
        for (const Entry& entry : entries)
            result.push_back(entry.call);
        return result;
    }
    std::vector<Entry> all() const
    {
        const std::lock_guard lock(mutex);
        return entries;
    }
    void add(Call call, std::span<const std::int16_t> samples = {})
    {
        const std::lock_guard lock(mutex);
        entries.push_back({call, {samples.begin(), samples.end()}, QThread::currentThread()});
    }
    int writes() const
    {
        const std::lock_guard lock(mutex);
        return int(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.call == Write; }));
    }

private:
    mutable std::mutex mutex;
    std::vector<Entry> entries;
};

// The faults a speaker reports, as its own thread reports them, for a test to wait on.
class FaultWatch {
public:
    explicit FaultWatch(Speaker& speaker)
    {
        QObject::connect(&speaker, &Speaker::faultChanged, &speaker, [this](VoiceFault fault) {
            {
                const std::lock_guard lock(m_mutex);
                m_faults.push_back(fault);
            }
            m_arrived.release();
        }, Qt::DirectConnection);
    }
    // The next fault reported, waited for (bounded, so that one that never comes fails the
    // test); std::nullopt where none comes.
    std::optional<VoiceFault> next(int waitMs = 20000)
    {
        if (!m_arrived.tryAcquire(1, waitMs))
            return std::nullopt;
        const std::lock_guard lock(m_mutex);
        return m_faults[m_taken++];
    }

private:
    std::mutex m_mutex;
    std::vector<VoiceFault> m_faults;
    std::size_t m_taken = 0;
    QSemaphore m_arrived;
};

class FakeSink final : public AudioSink {
public:
    explicit FakeSink(std::shared_ptr<SinkLog> log) : m_log(std::move(log)) {}

    bool open(int sampleRate) override
    {
        m_log->sampleRate = sampleRate;
        m_log->add(SinkLog::Open);
        m_log->opening.release();
        if (m_log->opensWait && !m_log->mayOpen.tryAcquire(1, 20000))
            qFatal("an open waited 20 s to be let through");
        return m_log->opens;
    }
    bool write(std::span<const std::int16_t> samples) override
    {
        m_log->add(SinkLog::Write, samples);
        const bool fails = m_log->writes() == m_log->failingWrite;
        m_log->written.release();
        // Bounded, so that a speaker that waits for its caller fails the test instead of hanging it.
        if (m_log->writesWait && !m_log->mayWrite.tryAcquire(1, 20000))
            qFatal("a write waited 20 s to be let through");
        return !fails;
    }
    void discard() override
    {
        m_log->add(SinkLog::Discard);
        m_log->discarded.release();
    }
    void finishText() override
    {
        m_log->add(SinkLog::FinishText);
        m_log->finished.release();
    }

private:
    std::shared_ptr<SinkLog> m_log;
};
