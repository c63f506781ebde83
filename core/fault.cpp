// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fault.h"

const char* Fault::what() const noexcept
{
    return faultKindText(kind_);
}

const char* faultKindText(FaultKind kind) noexcept
{
    switch (kind) {
    case FaultKind::DivisionByZero:
        return "деление на ноль";
    case FaultKind::Overflow:
        return "переполнение";
    case FaultKind::InvalidArgument:
        return "недопустимый аргумент";
    }
    return "";
}
