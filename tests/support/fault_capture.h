// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/fault.h"

#include <QTest>

#include <optional>

// Runs f and returns the fault it raised, if any.
template <class F> std::optional<Fault> faultOf(F f)
{
    try {
        f();
    } catch (const Fault& fault) {
        return fault;
    }
    return std::nullopt;
}

// Checks that f raises a fault of that kind on that quantity (design name).
#define QVERIFY_FAULT(expression, faultKind, quantityName)                                         \
    do {                                                                                           \
        const std::optional<Fault> raised_ = faultOf([&] { expression; });                         \
        QVERIFY2(raised_.has_value(), "no fault raised");                                          \
        QCOMPARE(raised_->kind(), faultKind);                                                      \
        QCOMPARE(QString::fromUtf8(raised_->name()), QString::fromUtf8(quantityName));             \
    } while (false)
