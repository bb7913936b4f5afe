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

// The name a screen reader reads for the control.
QString nameOf(QWidget* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

// What the voice does on one screen; it lives and dies with the screen.
class ScreenVoice : public QObject {
public:
    ScreenVoice(VoiceControl& voice, DesignWindow& screen, std::span<const SpokenText> texts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void say(const SpokenText& row);
    void onSpeakerClicked();
    void showState();

    QPointer<VoiceControl> m_voice;
    DesignWindow& m_screen;
    std::vector<SpokenText> m_texts;
    DesignToolButton* m_speaker = nullptr;
    QShortcut* m_repeat = nullptr;
    QTimer* m_rest = nullptr;
    QPointer<QWidget> m_resting;
};

ScreenVoice::ScreenVoice(VoiceControl& voice, DesignWindow& screen, std::span<const SpokenText> texts)
    : QObject(&screen)
    , m_voice(&voice)
    , m_screen(screen)
    , m_texts(texts.begin(), texts.end())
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
            m_voice->say(nameOf(m_resting));
    });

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
    for (QAbstractButton* button : screen.findChildren<QAbstractButton*>()) {
        if (showsOnlyAPicture(button))
            button->installEventFilter(this);
    }
    for (Announcer* announcer : screen.findChildren<Announcer*>())
        connect(announcer, &Announcer::announced, &voice, &VoiceControl::say);
    showState();
}

void ScreenVoice::showState()
{
    if (!m_voice)
        return;
    const SpeakerLook& look = m_voice->isOn() ? kVoiceOnLook : kVoiceOffLook;
    m_speaker->setIcon(svgIcon({{QString::fromUtf8(look.icon16), QSize(16, 16)}}));
    m_speaker->setAccessibleName(QString::fromUtf8(look.name));
    m_speaker->setToolTip(faultText(m_voice->fault()));
    m_speaker->setEnabled(m_voice->fault() == VoiceFault::None);
    // Off, the key R is the keyboard's as before.
    m_repeat->setEnabled(m_voice->isOn());
}

void ScreenVoice::onSpeakerClicked()
{
    if (!m_voice)
        return;
    m_voice->setOn(!m_voice->isOn());
    // Turned on, the voice says so.
    m_voice->say(m_speaker->accessibleName());
}

void ScreenVoice::say(const SpokenText& row)
{
    QStringList captions;
    for (const char* name : row.labels) {
        if (auto* label = name ? m_screen.control<DesignLabel>(QString::fromUtf8(name)) : nullptr)
            captions << label->text();
    }
    if (m_voice)
        m_voice->say(captions.join(u' '));
}

bool ScreenVoice::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Shown by the program, not again as the window comes back from being minimized.
    case QEvent::Show:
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
        if (showsOnlyAPicture(watched) && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && m_voice)
            m_voice->say(nameOf(static_cast<QWidget*>(watched)));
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
    if (on == m_on || (on && m_fault != VoiceFault::None))
        return;
    if (on && !m_speaker) {
        m_speaker = m_makeSpeaker();
        m_fault = m_speaker->start();
        if (m_fault != VoiceFault::None) {
            m_speaker.reset();
            emit changed();
            return;
        }
    }
    if (!on)
        m_speaker->stop();
    m_on = on;
    emit changed();
}

void VoiceControl::attach(DesignWindow& screen, std::span<const SpokenText> texts)
{
    if (kVoiceBuiltIn)
        new ScreenVoice(*this, screen, texts);
}

void VoiceControl::say(const QString& shownText)
{
    if (!m_on || shownText.trimmed().isEmpty())
        return;
    m_lastSaid = shownText;
    m_speaker->say(shownText);
}

void VoiceControl::repeat()
{
    if (!m_lastSaid.isEmpty())
        say(m_lastSaid);
}

void VoiceControl::stop()
{
    if (m_speaker)
        m_speaker->stop();
}
