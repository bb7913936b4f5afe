// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/designaccessible.h"

#include "ui/accessibletext.h"
#include "ui/announcer.h"
#include "ui/designlabel.h"
#include "ui/picturebox.h"
#include "ui/shapebox.h"

#include <QAccessibleWidget>

namespace {

// A clock's name and its seconds, as a screen reader reads them.
constexpr const char* kClockName = "%1: %2 secondi";

// A clock's seconds are its caption as a whole number, with spaces around it ignored; a caption
// such as "12 s", or an empty one, gives an invalid QVariant.
QVariant clockValue(const DesignLabel& label)
{
    bool ok = false;
    const int seconds = label.text().trimmed().toInt(&ok);
    return ok ? QVariant(seconds) : QVariant();
}

class LabelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit LabelAccessible(DesignLabel* label)
        : QAccessibleWidget(label, label->accessibleRole())
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // Runs of spaces place a caption on the screen; read out, they are one space.
        // A clock's name says its seconds too: a screen reader's review reads names, not values.
        if (t == QAccessible::Name) {
            QString name = widget()->accessibleName().isEmpty() ? label()->text().simplified() : widget()->accessibleName();
            // For example, name "Tempo" with caption " 45 " becomes "Tempo: 45 secondi" before
            // screenReaderText; a clock whose caption is not a number keeps its bare name.
            if (const QVariant seconds = clockValue(*label()); role() == QAccessible::Clock && seconds.isValid())
                name = QString::fromUtf8(kClockName).arg(name).arg(seconds.toInt());
            return screenReaderText(name);
        }
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only clocks expose a value; other labels answer as plain widgets.
        if (type == QAccessible::ValueInterface && role() == QAccessible::Clock)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return clockValue(*label()); }
    // The value follows the caption, so setting it does nothing; no maximum is given.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const DesignLabel* label() const { return static_cast<const DesignLabel*>(object()); }
};

// Matched on the class name Qt passes for each object; a null return leaves every other class to
// Qt's other factories and defaults.
QAccessibleInterface* designAccessible(const QString& className, QObject* object)
{
    if (className == u"DesignLabel")
        return new LabelAccessible(static_cast<DesignLabel*>(object));
    if (className == u"PictureBox") {
        auto* picture = static_cast<PictureBox*>(object);
        return new QAccessibleWidget(picture, picture->accessibleRole());
    }
    if (className == u"ShapeBox") {
        auto* shape = static_cast<ShapeBox*>(object);
        return new QAccessibleWidget(shape, shape->accessibleRole());
    }
    if (className == u"AnnouncerNote")
        return new QAccessibleWidget(static_cast<AnnouncerNote*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void installDesignAccessibility()
{
    // A static's initializer runs once, so repeated calls never install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(designAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceCaption(DesignLabel& label)
{
    // A label with its own name is not named by its caption, so only an unnamed label or a clock,
    // whose name carries its seconds, needs a name-change event.
    if (label.accessibleName().isEmpty() || label.accessibleRole() == QAccessible::Clock) {
        QAccessibleEvent named(&label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    // Clocks also report the new number as a value change; a caption that is not a number sends an
    // invalid value.
    if (label.accessibleRole() == QAccessible::Clock) {
        QAccessibleValueChangeEvent valued(&label, clockValue(label));
        QAccessible::updateAccessibility(&valued);
    }
}
