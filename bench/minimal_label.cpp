// The yardstick for start-up time and memory: the least a Qt Widgets program does to
// show a window with one label.
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("12:00:00"));
    label.show();
    return QApplication::exec();
}
