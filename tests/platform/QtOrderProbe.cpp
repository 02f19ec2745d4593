// Starts Qt's GUI, to show in which order Qt tries its platform plugins: with
// QT_LOGGING_RULES="qt.qpa.plugin.debug=true" Qt logs each attempt on
// standard error. When no platform starts, the program ends at Qt's fatal
// message with 0 instead of Qt's abort.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        if (type == QtFatalMsg) std::_Exit(0);
    });
    QGuiApplication app(argc, argv);
    return 0;
}
