// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spice_model.h"

#include "core/translate.h"

#include <array>
#include <charconv>
#include <string_view>

namespace {

// Russian letters А..я (U+0410..U+044F) in the passport transliteration
// (ICAO 9303), with Й as J and Ц as C so that one letter stays one letter
// where it can; valve names use few of them (6П14П, 6Н13С, ГУ-50).
constexpr std::array<std::string_view, 32> kUpper {"A", "B", "V", "G", "D", "E", "ZH", "Z", "I",
    "J", "K", "L", "M", "N", "O", "P", "R", "S", "T", "U", "F", "KH", "C", "CH", "SH", "SHCH", "",
    "Y", "", "E", "YU", "YA"};
constexpr std::array<std::string_view, 32> kLower {"a", "b", "v", "g", "d", "e", "zh", "z", "i",
    "j", "k", "l", "m", "n", "o", "p", "r", "s", "t", "u", "f", "kh", "c", "ch", "sh", "shch", "",
    "y", "", "e", "yu", "ya"};

bool isAsciiWord(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isLatin(std::string_view name)
{
    for (const char c : name)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The name's letters and digits, Cyrillic transliterated; every run of
// anything else one underscore, none at the ends.
std::string sanitised(std::string_view name)
{
    std::string out;
    bool gap = false;
    const auto put = [&](std::string_view text) {
        if (text.empty())
            return;
        if (gap && !out.empty())
            out += '_';
        gap = false;
        out += text;
    };
    for (size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            if (isAsciiWord(char(c)))
                put(std::string_view(&name[i], 1));
            else
                gap = true;
            ++i;
            continue;
        }
        // One UTF-8 sequence: its length from the lead byte.
        const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        char32_t code = 0;
        if (length == 2 && i + 1 < name.size())
            code = char32_t((c & 0x1F) << 6 | (static_cast<unsigned char>(name[i + 1]) & 0x3F));
        if (code >= 0x410 && code <= 0x42F)
            put(kUpper[code - 0x410]);
        else if (code >= 0x430 && code <= 0x44F)
            put(kLower[code - 0x430]);
        else if (code == 0x401)
            put("E");
        else if (code == 0x451)
            put("e");
        else
            gap = true;
        i += length;
    }
    return out;
}

// Every digit a double holds, locale-free: the simulation must run on the
// very numbers the program uses.
std::string number(double value)
{
    std::array<char, 32> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// A comment line holds no line break of the text it quotes.
std::string comment(std::string_view text)
{
    std::string line = "* ";
    for (const char c : text)
        line += c == '\n' || c == '\r' ? ' ' : c;
    return line + '\n';
}

std::string namesOf(const Tube& tube)
{
    std::string all;
    for (const std::string& n : tube.names)
        all += (all.empty() ? "" : " / ") + n;
    return all.empty() ? tube.id : all;
}

std::string limitsOf(const TubeLimits& l)
{
    std::string text = "Pa max " + number(l.paMax) + " W";
    if (l.pg2Max > 0.0)
        text += ", Pg2 max " + number(l.pg2Max) + " W";
    text += ", Ua max " + number(l.uaMax) + " V";
    if (l.ikMax > 0.0)
        text += ", Ik max " + number(l.ikMax) + " mA";
    return text;
}

// ln(1 + exp(x)) as max(x, 0) + ln(1 + exp(-|x|)): the exponent is never
// positive, so no argument overflows it (ngspice also clips exp() above
// about 228, which would bend the naive form's curves there).
constexpr std::string_view kSoftPlus = "(uramp(V(X)) + ln(1 + exp(-abs(V(X)))))";

std::string triode(const Tube& tube, const TriodeParameters& p, const std::string& name)
{
    std::string s;
    s += "* Koren's triode (N. Koren, \"Improved vacuum-tube models for SPICE simulations\",\n";
    s += "* Glass Audio 1996): Ia = 2 E1^EX / KG1 for E1 > 0, else 0, with\n";
    if (p.richer())
        s += "* E1 = Ua / KP * ln(1 + exp(KP (1/MU + (Ug + VCT) / sqrt(KVB + KVB1 Ua + Ua^2))))\n"
             "* (Koren's with a contact potential VCT and a linear term KVB1 in the knee's\n"
             "* root). No grid current.\n";
    else
        s += "* E1 = Ua / KP * ln(1 + exp(KP (1/MU + Ug / sqrt(KVB + Ua^2)))). No grid current.\n";
    s += "* Nodes: A anode, G grid, K cathode.\n";
    if (tube.sections > 1)
        s += "* One section of " + std::to_string(tube.sections)
            + ": one instance for each section.\n";
    s += ".SUBCKT " + name + " A G K\n";
    s += ".PARAM MU=" + number(p.mu) + " EX=" + number(p.ex) + " KG1=" + number(p.kg1)
        + " KP=" + number(p.kp) + " KVB=" + number(p.kvb) + "\n";
    if (p.richer()) {
        s += ".PARAM VCT=" + number(p.vct) + " KVB1=" + number(p.kvb1) + "\n";
        // uramp keeps the root's argument above KVB below the cathode.
        s += "BX X 0 V = KP*(1/MU + (V(G,K) + VCT)/sqrt(KVB + KVB1*uramp(V(A,K)) + "
             "V(A,K)*V(A,K)))\n";
    } else {
        s += "BX X 0 V = KP*(1/MU + V(G,K)/sqrt(KVB + V(A,K)*V(A,K)))\n";
    }
    s += "BE1 E1 0 V = V(A,K)/KP*" + std::string(kSoftPlus) + "\n";
    // E1 is not positive for Ua <= 0: no anode current there.
    s += "BA A K I = 2*pwr(uramp(V(E1)), EX)/KG1\n";
    s += ".ENDS " + name + "\n";
    return s;
}

std::string pentode(const Tube& tube, const std::string& name)
{
    const ReefmanPentode& p = *tube.pentode;
    std::string s;
    s += "* Reefman's pentode (D. Reefman, \"Spice models for vacuum tubes using the uTracer\",\n";
    s += "* 2016) without its secondary emission: Ipk = E1^EX for E1 > 0, else 0, with\n";
    s += "* E1 = Ug2 / KP * ln(1 + exp(KP (1/MU + Ug1 / sqrt(KVB + Ug2^2)))),\n";
    s += "* Ia = Ipk (1/KG1 - 1/KG2 + AA Ua / KG1 - (ALPHA/KG1 + ALPHAS/KG2) / (1 + BETA Ua)),\n";
    s += "* not below 0, and 0 for Ua <= 0; Ig2 = Ipk / KG2 (1 + ALPHAS / (1 + BETA Ua)),\n";
    s += "* Ua taken as 0 below the cathode; ALPHA = 1 - KG1 (1 + ALPHAS) / KG2; AA is\n";
    s += "* Reefman's A. No control-grid current.\n";
    s += "* Nodes: A anode, G2 screen grid, G1 control grid, K cathode.\n";
    if (tube.triodeConnection) {
        s += "* Triode connection: " + name
            + "_T below, fitted to curves measured in that connection, is what the\n";
        s += "* program takes for it.\n";
    } else {
        s += "* Triode connection: tie G2 to A (X1 A A G1 K " + name + "); the anode plus screen\n";
        s += "* current is then the program's triode connection.\n";
    }
    s += ".SUBCKT " + name + " A G2 G1 K\n";
    s += ".PARAM MU=" + number(p.mu) + " EX=" + number(p.ex) + " KG1=" + number(p.kg1)
        + " KG2=" + number(p.kg2) + " KP=" + number(p.kp) + " KVB=" + number(p.kvb) + "\n";
    s += ".PARAM AA=" + number(p.a) + " ALPHAS=" + number(p.alphaS) + " BETA=" + number(p.beta)
        + "\n";
    s += ".PARAM ALPHA={1 - KG1*(1 + ALPHAS)/KG2}\n";
    s += "BX X 0 V = KP*(1/MU + V(G1,K)/sqrt(KVB + V(G2,K)*V(G2,K)))\n";
    s += "BE1 E1 0 V = V(G2,K)/KP*" + std::string(kSoftPlus) + "\n";
    s += "BIPK IPK 0 V = pwr(uramp(V(E1)), EX)\n";
    // The division law has a pole at Ua = -1/BETA: it sees no anode voltage
    // below the cathode's, where its anode share is 0.
    s += "BUA UA 0 V = uramp(V(A,K))\n";
    s += "BA A K I = uramp(V(IPK)*(1/KG1 - 1/KG2 + AA*V(UA)/KG1"
         " - (ALPHA/KG1 + ALPHAS/KG2)/(1 + BETA*V(UA))))\n";
    s += "BG2 G2 K I = V(IPK)*(1 + ALPHAS/(1 + BETA*V(UA)))/KG2\n";
    s += ".ENDS " + name + "\n";
    return s;
}

} // namespace

std::string spiceName(const Tube& tube)
{
    for (const std::string& n : tube.names)
        if (isLatin(n) && !sanitised(n).empty())
            return sanitised(n);
    for (const std::string& n : tube.names)
        if (std::string s = sanitised(n); !s.empty())
            return s;
    if (std::string s = sanitised(tube.id); !s.empty())
        return s;
    return "TUBE";
}

std::string spiceSubcircuit(const Tube& tube)
{
    if (!tube.pentode && !tube.triode)
        throw SpiceExportError(lang::format(
            lang::translate("SpiceModel", "у лампы %1 нет модели для выгрузки в SPICE"),
            {namesOf(tube)}));
    const std::string name = spiceName(tube);
    std::string s;
    s += comment(namesOf(tube) + ": SPICE subcircuit " + name);
    s += comment("Written by Однотакт (odnotakt): the model its readings of this tube come from.");
    // The file is written in English, its notes too where the data has them.
    if (!tube.modelSource.empty())
        s += comment("Model: " + tube.modelSource.text(true));
    s += comment("Limits: " + limitsOf(tube.limits)
        + (tube.limitsSource.empty() ? "" : " (" + tube.limitsSource.text(true) + ")"));
    s += "* Volts and amperes, relative to the cathode.\n";
    s += tube.pentode ? pentode(tube, name) : triode(tube, *tube.triode, name);
    if (tube.pentode && tube.triodeConnection) {
        s += "\n* The triode connection (screen joined to the anode), fitted to curves measured\n";
        s += "* in it; A is the joined anode and screen.\n";
        s += triode(tube, *tube.triodeConnection, name + "_T");
    }
    return s;
}
