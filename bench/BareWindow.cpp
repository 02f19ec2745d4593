// The yardstick for the game's start-up: a bare Qt window with a menu bar and
// two framed pictures (a playfield and a preview at the small block scale),
// built with the same flags as the game and nothing else. bench_startup
// starts it and the game by turns.
//
//   bench_bare_window
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

namespace {

QLabel* FramedPicture(QWidget* parent, int left, int top, int width, int height) {
    QImage black(width, height, QImage::Format_RGB32);
    black.fill(Qt::black);
    auto* picture = new QLabel(parent);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setLineWidth(1);
    picture->setPixmap(QPixmap::fromImage(black));
    picture->setGeometry(left, top, width + 2, height + 2);
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));

    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New"));
    game->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("&Options"))->addAction(QStringLiteral("&Settings..."));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About..."));

    // The same sizes as the game's small layout: an 11 x 25 playfield and a 4 x 4 preview of 15-pixel cells.
    auto* client = new QWidget(&window);
    FramedPicture(client, 8, 8, 165, 375);
    FramedPicture(client, 190, 8, 60, 60);
    client->setFixedSize(297, 387);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
