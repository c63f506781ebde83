// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a value is rounded for display; the record keeps it whole.
enum class Rounding { None, Tenths, Thousandths };
