// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fault.h"

#include "core/translate.h"

const char* Fault::what() const noexcept
{
    return faultKindText(kind_);
}

const char* faultKindText(FaultKind kind) noexcept
{
    switch (kind) {
    case FaultKind::DivisionByZero:
        return QT_TRANSLATE_NOOP("Fault", "деление на ноль");
    case FaultKind::Overflow:
        return QT_TRANSLATE_NOOP("Fault", "переполнение");
    case FaultKind::InvalidArgument:
        return QT_TRANSLATE_NOOP("Fault", "недопустимый аргумент");
    case FaultKind::Underflow:
        return QT_TRANSLATE_NOOP("Fault", "исчезновение порядка");
    }
    return "";
}
