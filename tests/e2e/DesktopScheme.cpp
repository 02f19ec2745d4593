// Prints "dark" or "light": how a plain Qt program on this display sees the
// desktop's colours (its palette's window face against its text). The dark
// desktop scenario checks with it that its desktop is dark at all.
#include <QApplication>
#include <QPalette>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QPalette palette = QApplication::palette();
    const bool dark = palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
    std::puts(dark ? "dark" : "light");
}
