// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/program/program.h"

#include "windows/controls/window_commands.h"
#include "windows/info/info_window.h"
#include "windows/klasresultaat/klasresultaat_store.h"
#include "windows/klasresultaat/klasresultaat_window.h"
#include "windows/main/main_window.h"
#include "windows/onderzoek/onderzoek_window.h"
#include "windows/verloop/verloop_window.h"

// Makes the main window at once and every other window on its first request, after which the same
// one is returned. Each window's requests to open another are connected to show(), which finds the
// target by name and so may make it. The clock is copied into klok_ before the original moves on
// to the main window, because the questions' window needs it later. Without a store maker, a
// default one is put in its place.
Program::Program(Toevalsbron::Klok klok, StoreMaker store)
    : klok_(klok)
    , store_(store ? std::move(store) : [] { return std::make_unique<KlasresultaatStore>(); })
    , form1_(std::make_unique<TForm1>(std::move(klok)))
{
    connectRequests(form1_.get());
}

// The companions read the main window's experiment, so they go first.
Program::~Program()
{
    form5_.reset();
    form4_.reset();
    form3_.reset();
    form2_.reset();
    form1_.reset();
}

TForm2& Program::form2()
{
    if (!form2_) {
        form2_ = std::make_unique<TForm2>();
        connectRequests(form2_.get());
    }
    return *form2_;
}

TForm3& Program::form3()
{
    if (!form3_) {
        // Works on the main window's own controller, not on a second experiment; the two
        // connections let each window tell the other when to show it afresh.
        form3_ = std::make_unique<TForm3>(form1_->controller());
        connect(form1_.get(), &TForm1::experimentShown, form3_.get(), &TForm3::experimentShown);
        connect(form3_.get(), &TForm3::experimentChanged, form1_.get(), &TForm1::showExperiment);
        connectRequests(form3_.get());
        form3_->openBeside(form1_.get());
    }
    return *form3_;
}

TForm4& Program::form4()
{
    if (!form4_) {
        // The store is made here and not in the constructor, so a session that never asks for this
        // window never makes one.
        form4_ = std::make_unique<TForm4>(store_());
        connectRequests(form4_.get());
        form4_->openBeside(form1_.get());
    }
    return *form4_;
}

TForm5& Program::form5()
{
    if (!form5_) {
        // Its draws seeded from the same clock as the main window's.
        form5_ = std::make_unique<TForm5>(klok_);
        connectRequests(form5_.get());
        form5_->openBeside(form1_.get());
    }
    return *form5_;
}

// Looking a window up also makes it if needed. Names must match exactly, case included; any other
// name gives null.
QWidget* Program::window(const QString& name)
{
    if (name == QLatin1String("Form1"))
        return form1_.get();
    if (name == QLatin1String("Form2"))
        return &form2();
    if (name == QLatin1String("Form3"))
        return &form3();
    if (name == QLatin1String("Form4"))
        return &form4();
    if (name == QLatin1String("Form5"))
        return &form5();
    return nullptr;
}

void Program::show(const QString& name)
{
    windowCommands::bringForward(window(name));
}
