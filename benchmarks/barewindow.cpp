#include <QApplication>
#include <QMainWindow>

// The yardstick for vocabrix's start-up (benchmarks/startup.sh): the least a Qt Widgets program
// does before its first window is mapped.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    return app.exec();
}
