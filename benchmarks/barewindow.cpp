#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <cstring>

// The yardstick for vocabrix's start-up (benchmarks/startup.sh): the least a Qt Widgets program
// does before its first window is mapped. With --with-text the window also has a menu bar and
// a label, so the desktop's fonts are loaded before it is mapped, as any window that shows
// text must.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    if (argc > 1 && std::strcmp(argv[1], "--with-text") == 0) {
        QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("E&xit"));
        window.setCentralWidget(new QLabel(QStringLiteral("No database loaded")));
    }
    window.show();
    return app.exec();
}
