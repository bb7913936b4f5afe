// Grabs each screen, in the states worth showing, to PNG files for the documentation.
// Usage: mrtumbo_screenshots OUTPUT_DIR   (runs on the offscreen platform by default)
#include "game/gamescreen.h"
#include "ui/designtoolbar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

namespace {

void save(QWidget* window, const QDir& dir, const char* file)
{
    const QString path = dir.filePath(QString::fromUtf8(file));
    if (!window->grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

void click(DesignWindow& w, const char* name)
{
    if (auto* b = w.control<QAbstractButton>(QString::fromUtf8(name)))
        b->click();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mrtumbo_screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.path());

    GameScreen game;
    game.resize(1024, 640);
    game.show();
    save(&game, dir, "game-start.png");

    click(game, "cmd_via");
    for (const char* arrow : {"cmd_su", "cmd_su", "cmd_sinistra", "cmd_sinistra"})
        click(game, arrow);
    save(&game, dir, "game-playing.png");

    game.toolBar()->buttonAt(2)->setFocus();
    click(game, "cmd_chiudi_info");
    if (auto* rules = game.toolBar()->buttonAt(2))
        qobject_cast<QAbstractButton*>(rules)->click();
    if (auto* credits = game.toolBar()->buttonAt(3))
        qobject_cast<QAbstractButton*>(credits)->click();
    save(&game, dir, "game-overlays.png");
    return 0;
}
