// The reference of bench_launch: a bare window of the main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("Main"));
    window.resize(969, 600);  // the main window's size once started, in pixels
    window.show();
    return application.exec();
}
