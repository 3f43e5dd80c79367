// SPDX-License-Identifier: GPL-3.0-or-later
// The students' worksheet on paper (engine/experiment/werkblad.h): laid out as a text document
// on one page of the printer, and the main window's "Werkblad afdrukken", which asks for a
// printer and prints the sheet for the experiment as it stands.
#pragma once

#include "engine/experiment/werkblad.h"

class QPrinter;
class TForm1;

namespace werkbladPrint {

// Prints the sheet on one page of printer, black on white whatever the desktop's theme; smaller
// only where the page could not hold it otherwise.
void print(const Werkblad& werkblad, QPrinter& printer);

// Adds "Werkblad afdrukken" at the end of the window's menu bar: the print dialog for an A4 page,
// then the sheet.
void addCommand(TForm1& window);

} // namespace werkbladPrint
