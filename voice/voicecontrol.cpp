// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "voice/voicecontrol.h"

#include "ui/announcer.h"
#include "ui/designlabel.h"
#include "ui/designtoolbutton.h"
#include "ui/designwindow.h"
#include "ui/svgicon.h"
#if MRTUMBO_VOICE
#include "voice/espeakspeaker.h"
#endif
#include "voice/speechreading.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

#include <array>
#include <vector>

namespace {

// How long the pointer rests on a button before its name is said.
constexpr int kRestMs = 500;
// What to do next: said this long after a screen opens (the screen's own texts go first), then
// after each silence this long, twice at most; while an important text is being said it waits
// a little and looks again.
constexpr int kGuideAfterOpeningMs = 2000;
constexpr int kGuideSilenceMs = 10000;
constexpr int kGuideSilences = 2;
constexpr int kGuideWaitMs = 1000;
// "Ripeti": says again what was said last.
constexpr Qt::Key kRepeatKey = Qt::Key_R;

struct FaultText {
    VoiceFault fault;
    const char* tooltip;
};
constexpr std::array<FaultText, 2> kFaultTexts{{
    {VoiceFault::NoItalianVoice, "voce italiana non installata"},
    {VoiceFault::NoAudioDevice, "nessun dispositivo audio"},
}};

QString faultText(VoiceFault fault)
{
    for (const FaultText& row : kFaultTexts) {
        if (row.fault == fault)
            return QString::fromUtf8(row.tooltip);
    }
    return {};
}

bool showsOnlyAPicture(const QObject* object)
{
    const auto* button = qobject_cast<const QAbstractButton*>(object);
    return button && button->text().trimmed().isEmpty();
}

// What the voice says of a control: what it does where it says so (the friends' button is
// named for a word on its picture, and its description says where it leads), or else the name
// a screen reader reads for it, which for a captioned button is its caption.
QString nameOf(QWidget* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (!face)
        return {};
    const QString description = face->text(QAccessible::Description);
    return description.isEmpty() ? face->text(QAccessible::Name) : description;
}

bool isButton(const QObject* object) { return qobject_cast<const QAbstractButton*>(object) != nullptr; }

// Calls back whenever the child presses a key or a mouse button in one window.
class InputWatch : public QObject {
public:
    InputWatch(QWidget& window, std::function<void()> onInput)
        : QObject(&window)
        , m_window(window)
        , m_onInput(std::move(onInput))
    {
        // The keys and clicks go to whichever control has them: watched where they all pass.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &m_window)
                m_onInput();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget& m_window;
    std::function<void()> m_onInput;
};

// What the voice does on one screen; it lives and dies with the screen.
class ScreenVoice : public QObject {
public:
    ScreenVoice(VoiceControl& voice, DesignWindow& screen, std::span<const SpokenText> texts, Guidance guidance);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void say(const SpokenText& row);
    void onSpeakerClicked();
    void showState();
    void guide();

    QPointer<VoiceControl> m_voice;
    DesignWindow& m_screen;
    std::vector<SpokenText> m_texts;
    DesignToolButton* m_speaker = nullptr;
    QShortcut* m_repeat = nullptr;
    QTimer* m_rest = nullptr;
    QPointer<QWidget> m_resting;
    Guidance m_guidance;
    QTimer* m_guide = nullptr;
    bool m_opening = true;   // the first guidance, as the screen opens, is still to come
    int m_silences = 0;      // silences since the child last did something
};

ScreenVoice::ScreenVoice(VoiceControl& voice, DesignWindow& screen, std::span<const SpokenText> texts,
                         Guidance guidance)
    : QObject(&screen)
    , m_voice(&voice)
    , m_screen(screen)
    , m_texts(texts.begin(), texts.end())
    , m_guidance(std::move(guidance))
{
    setObjectName(QStringLiteral("voice"));
    m_speaker = screen.addTrailingButton(QStringLiteral("cmd_voce"));
    connect(m_speaker, &QToolButton::clicked, this, &ScreenVoice::onSpeakerClicked);
    connect(&voice, &VoiceControl::changed, this, &ScreenVoice::showState);

    m_repeat = new QShortcut(QKeySequence(kRepeatKey), &screen);
    connect(m_repeat, &QShortcut::activated, &voice, &VoiceControl::repeat);

    // A child of the screen, so that the screen's own timers stop with it.
    m_rest = new QTimer(&screen);
    m_rest->setObjectName(QStringLiteral("voiceRestTimer"));
    m_rest->setSingleShot(true);
    m_rest->setInterval(kRestMs);
    connect(m_rest, &QTimer::timeout, this, [this] {
        if (m_resting && m_voice)
            m_voice->say(nameOf(m_resting), SpeechPriority::Passing);
    });

    if (m_guidance) {
        m_guide = new QTimer(&screen);
        m_guide->setObjectName(QStringLiteral("voiceGuidanceTimer"));
        m_guide->setSingleShot(true);
        connect(m_guide, &QTimer::timeout, this, &ScreenVoice::guide);
        new InputWatch(screen, [this] {
            m_opening = false;
            m_silences = 0;
            m_guide->start(kGuideSilenceMs);
        });
        screen.installEventFilter(this);
    }

    bool clicks = false;
    for (const SpokenText& row : m_texts) {
        for (const char* name : row.controls) {
            QWidget* control = name ? screen.control(QString::fromUtf8(name)) : nullptr;
            if (control && row.when == SpokenWhen::Shown)
                control->installEventFilter(this);
            clicks = clicks || (control && row.when == SpokenWhen::Clicked);
        }
    }
    // The pictures and panels let clicks through to the client area.
    if (clicks)
        screen.client()->installEventFilter(this);
    // Every button: a picture's name is said on hover and focus, a caption on focus.
    for (QAbstractButton* button : screen.findChildren<QAbstractButton*>())
        button->installEventFilter(this);
    for (Announcer* announcer : screen.findChildren<Announcer*>()) {
        connect(announcer, &Announcer::announced, &voice, [this](const QString& text, bool inPassing) {
            if (m_voice)
                m_voice->say(text, inPassing ? SpeechPriority::Passing : SpeechPriority::Important);
        });
    }
    showState();
}

void ScreenVoice::showState()
{
    if (!m_voice)
        return;
    // On but unheard, the button shows the voice off and says why in its tooltip; it still
    // turns the voice off, and on again, which tries the sound server again.
    const SpeakerLook& look = m_voice->isOn() && m_voice->fault() == VoiceFault::None ? kVoiceOnLook : kVoiceOffLook;
    m_speaker->setIcon(svgIcon({{QString::fromUtf8(look.icon16), QSize(16, 16)}}));
    m_speaker->setAccessibleName(QString::fromUtf8(look.name));
    m_speaker->setToolTip(faultText(m_voice->fault()));
    m_speaker->setEnabled(m_voice->fault() != VoiceFault::NoItalianVoice);
    // Off, the key R is the keyboard's as before.
    m_repeat->setEnabled(m_voice->isOn());
}

void ScreenVoice::onSpeakerClicked()
{
    if (!m_voice)
        return;
    m_voice->setOn(!m_voice->isOn());
    // Turned on, the voice says so (which also tries a sound server lost before).
    m_voice->say(QString::fromUtf8(kVoiceOnLook.name));
}

// Said only to a child who listens and is at this screen; the first time as the screen opens,
// then after a silence, and once more after a second one.
void ScreenVoice::guide()
{
    m_guide->stop();   // run out, or ended early by a test's tick
    if (!m_voice || !m_voice->isOn() || !m_screen.isActiveWindow())
        return;
    if (m_voice->isSayingImportant()) {
        m_guide->start(kGuideWaitMs);
        return;
    }
    m_voice->say(m_guidance());
    if (m_opening)
        m_opening = false;
    else
        ++m_silences;
    if (m_silences < kGuideSilences)
        m_guide->start(kGuideSilenceMs);
}

void ScreenVoice::say(const SpokenText& row)
{
    QStringList captions;
    for (const char* name : row.labels) {
        if (auto* label = name ? m_screen.control<DesignLabel>(QString::fromUtf8(name)) : nullptr)
            captions << label->text();
    }
    if (m_voice)
        m_voice->say(speechreading::joined(captions));
}

bool ScreenVoice::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Shown by the program, not again as the window comes back from being minimized.
    case QEvent::Show:
        if (watched == &m_screen) {
            if (m_guide && !event->spontaneous() && m_opening)
                m_guide->start(kGuideAfterOpeningMs);
            break;
        }
        if (!event->spontaneous()) {
            for (const SpokenText& row : m_texts) {
                if (row.when == SpokenWhen::Shown
                    && std::ranges::any_of(row.controls, [&](const char* name) {
                           return name && watched->objectName() == QLatin1String(name);
                       }))
                    say(row);
            }
        }
        break;
    case QEvent::MouseButtonPress:
        m_rest->stop();
        if (watched == m_screen.client() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            for (const SpokenText& row : m_texts) {
                const bool hit = row.when == SpokenWhen::Clicked && std::ranges::any_of(row.controls, [&](const char* name) {
                    QWidget* control = name ? m_screen.control(QString::fromUtf8(name)) : nullptr;
                    return control && control->isVisible() && control->geometry().contains(at);
                });
                if (hit) {
                    say(row);
                    break;
                }
            }
        }
        break;
    case QEvent::Enter:
        // Off, nothing waits to be said.
        if (showsOnlyAPicture(watched) && m_voice && m_voice->isOn()) {
            m_resting = static_cast<QWidget*>(watched);
            m_rest->start();
        }
        break;
    case QEvent::Leave:
        if (watched == m_resting)
            m_rest->stop();
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // By the keyboard, or by the game handing it on (VIA to PRENDI): a child who cannot
        // read hears which button Space now presses. Not as the window itself comes back.
        const bool byKeys = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        const bool spoken = showsOnlyAPicture(watched) ? byKeys
                                                       : isButton(watched) && (byKeys || reason == Qt::OtherFocusReason);
        if (spoken && m_voice)
            m_voice->say(nameOf(static_cast<QWidget*>(watched)), SpeechPriority::Passing);
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace

std::unique_ptr<Speaker> programSpeaker()
{
#if MRTUMBO_VOICE
    return makeSpeaker();
#else
    // Never asked for: a copy built without the voice gives no screen a speaker button, and its
    // command line and preset cannot turn the voice on.
    return nullptr;
#endif
}

VoiceControl::VoiceControl(SpeakerFactory makeSpeaker, QObject* parent)
    : QObject(parent)
    , m_makeSpeaker(std::move(makeSpeaker))
{
}

VoiceControl::~VoiceControl() = default;

void VoiceControl::setOn(bool on)
{
    if (on == m_on || (on && m_fault == VoiceFault::NoItalianVoice))
        return;
    if (on && !m_speaker) {
        // Made and started here, ready on its own thread: a sound server that hangs delays
        // nothing of the game's. What it finds comes back as faultChanged, queued.
        m_speaker = m_makeSpeaker();
        connect(m_speaker.get(), &Speaker::faultChanged, this, &VoiceControl::onFault);
        connect(m_speaker.get(), &Speaker::spoken, this, &VoiceControl::onSpoken);
        m_speaker->setPace(m_pace);
        m_calls = 0;
        m_speaker->start();
        // A speaker may know at once that it has nothing to speak with.
        if (m_fault == VoiceFault::NoItalianVoice)
            return;
    }
    if (!on)
        stop();
    m_on = on;
    emit changed();
}

void VoiceControl::onFault(VoiceFault fault)
{
    if (fault == m_fault)
        return;
    m_fault = fault;
    // A text that will not be heard is not waited for.
    m_importantCall = 0;
    // Without the Italian voice there is nothing to try again. A lost sound server is tried
    // again at the next text, so the voice stays on and says so when it is back.
    if (fault == VoiceFault::NoItalianVoice) {
        m_on = false;
        // Later: this may run inside the speaker's own signal.
        if (m_speaker)
            m_speaker.release()->deleteLater();
    }
    emit changed();
}

void VoiceControl::attach(DesignWindow& screen, std::span<const SpokenText> texts, Guidance guidance)
{
    if (kVoiceBuiltIn)
        new ScreenVoice(*this, screen, texts, std::move(guidance));
}

void VoiceControl::say(const QString& shownText, SpeechPriority priority)
{
    if (!m_on || shownText.trimmed().isEmpty())
        return;
    if (priority == SpeechPriority::Passing && m_importantCall != 0) {
        m_waiting = shownText;
        return;
    }
    m_waiting.clear();
    handOn(shownText, priority);
}

void VoiceControl::handOn(const QString& shownText, SpeechPriority priority)
{
    m_lastSaid = shownText;
    // Counted before the call: a speaker may report the text spoken before say() returns.
    ++m_calls;
    m_importantCall = priority == SpeechPriority::Important ? m_calls : 0;
    m_speaker->say(shownText);
}

void VoiceControl::onSpoken(quint64 call)
{
    if (call != m_importantCall)
        return;
    m_importantCall = 0;
    if (m_on && !m_waiting.isEmpty())
        handOn(std::exchange(m_waiting, QString()), SpeechPriority::Passing);
}

void VoiceControl::setPace(int wordsPerMinute)
{
    m_pace = wordsPerMinute;
    if (m_speaker)
        m_speaker->setPace(m_pace);
}

void VoiceControl::repeat()
{
    if (!m_lastSaid.isEmpty())
        say(m_lastSaid);
}

void VoiceControl::stop()
{
    m_importantCall = 0;
    m_waiting.clear();
    if (m_speaker) {
        ++m_calls;
        m_speaker->stop();
    }
}
