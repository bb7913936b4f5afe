// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A mistake in a screen's tables (a misspelt control name, a control of the wrong class, a
// picture that is not there, a picture button without a name) stops the program as the screen
// is built, with a message naming what is wrong, in every build. Each mistake is made in a
// child process of this test, which must end with that message.
#include "screens/indexlayout.h"
#include "ui/accessibletext.h"
#include "ui/designwindow.h"
#include "ui/svgrender.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QTest>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kMistakeVariable = "MRTUMBO_TABLE_MISTAKE";

// A window with one label and one button that shows only a picture.
constexpr std::array<ControlSpec, 2> kControls{{
    {.name = "cmd_foto", .kind = ControlKind::Button, .box = {0, 0, 600, 600}, .back = 0xFFFFFF,
     .picture = ":/icons/esci_16.svg", .pictureWidth = 16, .pictureHeight = 16},
    {.name = "lbl_testo", .kind = ControlKind::Label, .box = {0, 900, 1500, 600}, .caption = "Testo"},
}};
constexpr std::array<AccessibleText, 1> kNamed{{{"cmd_foto", "Foto"}}};

// Builds the window the way a screen does, with the one mistake asked for; "none" makes none.
int buildWith(const QString& mistake)
{
    DesignWindow w(indexlayout::kWindow);
    w.addControls(kControls);
    if (mistake == u"accessible text")
        applyAccessibleTexts(w, std::array<AccessibleText, 1>{{{"cmd_fotto", "Foto"}}});
    else
        applyAccessibleTexts(w, kNamed);

    if (mistake == u"control")
        w.control(u"lbl_testi"_s);
    else if (mistake == u"class")
        w.control<QAbstractButton>(u"lbl_testo"_s);
    else if (mistake == u"tab order")
        w.setTabOrder(std::array<const char*, 2>{"cmd_foto", "lbl_tsto"});
    else if (mistake == u"picture")
        renderSvg(u":/icons/no_such_picture_16.svg"_s, QSize(16, 16));
    else if (mistake == u"trailing button")
        w.addTrailingButton(u"cmd_voce"_s);
    else if (mistake == u"nameless picture button") {
        DesignWindow bare(indexlayout::kWindow);
        bare.addControls(kControls);
        bare.show();
    } else if (mistake != u"none")
        return 3;
    w.control(u"cmd_foto"_s);
    w.control<QAbstractButton>(u"cmd_foto"_s);
    w.show();
    return 0;
}

} // namespace

class TestTableMistakes : public QObject {
    Q_OBJECT
private slots:
    void mistakeStopsTheProgramWithItsName_data();
    void mistakeStopsTheProgramWithItsName();
};

void TestTableMistakes::mistakeStopsTheProgramWithItsName_data()
{
    QTest::addColumn<QString>("mistake");
    QTest::addColumn<QString>("message");   // none: the window is built and the child ends well
    QTest::newRow("none") << u"none"_s << QString();
    QTest::newRow("control") << u"control"_s << u"Screen Form2 has no control named \"lbl_testi\""_s;
    QTest::newRow("class") << u"class"_s << u"Screen Form2: control \"lbl_testo\" is no QAbstractButton"_s;
    QTest::newRow("accessible text") << u"accessible text"_s << u"Screen Form2 has no control named \"cmd_fotto\""_s;
    QTest::newRow("tab order") << u"tab order"_s << u"Screen Form2 has no control named \"lbl_tsto\""_s;
    QTest::newRow("picture") << u"picture"_s << u"The picture :/icons/no_such_picture_16.svg cannot be drawn"_s;
    QTest::newRow("trailing button") << u"trailing button"_s
                                     << u"Screen Form2 has no toolbar or menu bar for the button cmd_voce"_s;
    QTest::newRow("nameless picture button") << u"nameless picture button"_s
                                             << u"Screen Form2: the button \"cmd_foto\" shows only a picture and has no name"_s;
}

void TestTableMistakes::mistakeStopsTheProgramWithItsName()
{
    QFETCH(QString, mistake);
    QFETCH(QString, message);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromUtf8(kMistakeVariable), mistake);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    if (message.isEmpty()) {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(!errors.contains(u"Screen "_s), qPrintable(errors));
    } else {
        // qFatal aborts the program.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(errors.contains(message), qPrintable(errors));
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString mistake = qEnvironmentVariable(kMistakeVariable);
    if (!mistake.isEmpty())
        return buildWith(mistake);
    TestTableMistakes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tablemistakes.moc"
