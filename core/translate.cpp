// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/translate.h"

#include <atomic>

namespace {
std::atomic<lang::Translator> installed {nullptr};
std::atomic<bool> inEnglish {false};
} // namespace

namespace lang {

void setTranslator(Translator translator, bool english)
{
    installed.store(translator);
    inEnglish.store(english);
}

bool english()
{
    return inEnglish.load();
}

std::string translate(const char* context, const char* source)
{
    const Translator t = installed.load();
    return t ? t(context, source) : std::string(source);
}

std::string format(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = std::size_t(pattern[i + 1] - '1');
            if (n < args.size()) {
                out.append(*(args.begin() + n));
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

} // namespace lang
