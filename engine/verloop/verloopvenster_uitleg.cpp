// SPDX-License-Identifier: GPL-3.0-or-later
// The course window's explanation, for the run as it stands.
#include "engine/verloop/verloopuitleg.h"
#include "engine/verloop/verloopvenster.h"

std::string Verloopvenster::Uitleg() const
{
    const Experiment& experiment = hoofd_.experiment();
    return VerloopUitleg(experiment.Aantal(), experiment.AantGroepen(), experiment.ProcGunstig(),
                         experiment.Decimaalteken());
}
