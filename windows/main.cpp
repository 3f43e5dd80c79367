// Starts the program: the main window, and the information window hidden until "INFO".
#include "application.h"
#include "info_window.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    application::Prepare(app);

    TForm1 Form1;
    TForm2 Form2;
    Form1.setInfoWindow(&Form2);
    Form1.show();
    return QApplication::exec();
}
