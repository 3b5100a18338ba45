#include "UI/GameWidget.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    GameWidget window;
    window.show();
    application.exec();
    return 0;
}
