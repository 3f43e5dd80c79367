// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, made and connected in this one place: the main window at start, the
// others (the information, the course, the class's result, the questions after the lesson) when
// they are first asked for, so that starting the program costs only what its first window shows.
// The entry point, the window tests and the benchmarks all make the program through it.
#pragma once

#include "engine/common/birthday.h"
#include "engine/klasresultaat/klasopslag.h"

#include <QObject>

#include <functional>
#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class QWidget;

class Program : public QObject {
    Q_OBJECT
public:
    using StoreMaker = std::function<std::unique_ptr<Klasopslag>()>;

    // klok seeds the draws (tests hand in a fixed time); store makes the class's store when the
    // class window is first needed (tests hand in a file of their own).
    explicit Program(Toevalsbron::Klok klok = MillisecondenSindsMiddernacht, StoreMaker store = {});
    ~Program() override;

    TForm1& form1() { return *form1_; }
    // The other windows, made when first asked for.
    TForm2& form2();
    TForm3& form3();
    TForm4& form4();
    TForm5& form5();

    // Shows one of the program's windows by its name, in front and ready for the keyboard,
    // restored if it was minimised; made first where needed.
    void show(const QString& name);

private:
    QWidget* window(const QString& name);
    template <typename Window> void connectRequests(Window* window)
    {
        connect(window, &Window::windowRequested, this, &Program::show);
    }

    Toevalsbron::Klok klok_;
    StoreMaker store_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm5> form5_;
};
