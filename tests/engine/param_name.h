// SPDX-License-Identifier: GPL-3.0-or-later
// Names the cases of a parameterised test after the `name` field of their parameter.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct ParamName {
    template <typename Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};
