// The yardstick for the program's start: a Qt Widgets program that shows one empty window
// of the game's size, maximized as the game's screens are. Built with MINIMAL_WITH_TEXT it
// also shows one line of text in the game's caption font, to tell what text alone costs.
// With MRTUMBO_BENCH_FIRST_FRAME set it reports its first frame exactly as app/startup.cpp does.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

class ExitAtFirstFrame : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !std::exchange(m_seen, true))
            QTimer::singleShot(0, this, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
                std::fflush(stdout);
                std::_Exit(0);
            });
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("MRTUMBO_BENCH_FIRST_FRAME"))
        app.installEventFilter(new ExitAtFirstFrame(&app));
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(792, 554);
#ifdef MINIMAL_WITH_TEXT
    auto* label = new QLabel(QStringLiteral("GIOCA CON MR. TUMBO"), &window);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(15.75);
    label->setFont(font);
    label->move(88, 48);
#endif
    window.showMaximized();
    return QApplication::exec();
}
