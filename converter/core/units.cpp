/*
 * Builds the converter's fixed table of thirteen unit categories and turns an edit's text into
 * result texts for every row of a category. In each category that is not temperature, every row
 * stores its unit's size in one common base unit. A conversion multiplies the value by the ratio
 * of the checked row's size to the target row's size, and Rounded categories round that ratio to
 * ten significant digits; temperature uses three formulas instead. categories() builds the table
 * once, convert reads the text through readInitialValue and then asks factor and suffixFor for
 * each row, and extractNumber recovers a plain number from a result box's text.
 */
#include "converter/core/units.h"

#include <QRegularExpression>
#include <cmath>
#include <numbers>

#include "app/core/numtext.h"

namespace conv {
namespace {

constexpr long double Inch = 0.0254L;               // metres
constexpr long double Foot = 0.3048L;
constexpr long double Yard = 0.9144L;
constexpr long double Mile = 1609.344L;
constexpr long double Pound = 453.59237L;          // grams
constexpr long double Gallon = 3.785411784L;       // litres (231 cubic inches)
constexpr long double CubicInch = 0.016387064L;    // litres
// Twelve inches to the foot cubed gives 1728 cubic inches per cubic foot.
constexpr long double CubicFoot = 1728 * CubicInch;
constexpr long double Day = 86400;                 // seconds
// A year of 365.25 days makes the Months row Year / 12, which is 30.4375 days.
constexpr long double Year = 365.25L * Day;
constexpr long double PoundForce = 4.4482216152605L;  // newtons
constexpr long double Atmosphere = 101325;            // pascals

// Only ratios between rows of the same category are ever used, so each category may pick its own
// base unit. The row order is the order of the frame's radios and result boxes. The last list
// holds the suffix exceptions that suffixFor consults before a row's own suffix.
QList<Category> buildTable()
{
    QList<Category> t;
    // The temperature rows carry size 0 because FactorRule::Formulas sends convert to
    // temperatures() instead of factor. Their order F, C, K must match the three cases there.
    t << Category{"Temperature", "Temp", "TemperButt", "TempFrame", "Tempreture", "TempText", 40, 120,
                  FactorRule::Formulas,
                  {{"FOption", "Fahrenheit", "Fahrenheit", " F ", 0},
                   {"COption", "Celcius", "Celcius", " C ", 0},
                   {"KOption", "Kelvin", "Kelvin", " K ", 0}},
                  {}};
    // Areas are in square metres, so Acres is 4840 square yards, about 4046.856 m².
    t << Category{"Area", "Area", "AreaButt", "AreaFrame", "Area", "AreaText", 20, 232, FactorRule::Rounded,
                  {{"Option1", "Millimetres", "ALabel20", " mm ²", 0.000001L},
                   {"Option2", "Centimetres", "ALabel21", " cm ²", 0.0001L},
                   {"Option3", "Metres", "ALabel22", " m ²", 1},
                   {"Option4", "Ares", "ALabel23", " a ", 100},
                   {"Option5", "Hectares", "ALabel24", " ha ", 10000},
                   {"Option6", "Kilometres", "ALabel25", " Km ²", 1000000},
                   {"Option7", "Inches", "ALabel26", " in ²", Inch * Inch},
                   {"Option8", "Feet", "ALabel27", " ft ²", Foot * Foot},
                   {"Option9", "Yards", "ALabel28", " ya ²", Yard * Yard},
                   {"Option10", "Acres", "ALabel29", " acres ", 4840 * Yard * Yard},
                   {"Option11", "Miles", "ALabel210", " mi ²", Mile * Mile}},
                  {}};
    // Masses are in grams; Ounces is Pound / 16, about 28.3495 g.
    t << Category{"Mass", "Mass", "MassButt", "MassFrame", "Mass", "MassText", 40, 185, FactorRule::Rounded,
                  {{"Option22", "Milligrams", "ALabel221", " mg ", 0.001L},
                   {"Option21", "Grams", "ALabel220", " gr ", 1},
                   {"Option20", "Carat", "ALabel219", " Kt ", 0.2L},
                   {"Option19", "Kilogram", "ALabel218", " Kg ", 1000},
                   {"Option18", "Tonne", "ALabel217", " t ", 1000000},
                   {"Option17", "Ounces", "ALabel216", " oz ", Pound / 16},
                   {"Option16", "Pound", "ALabel215", " lb ", Pound},
                   {"Option15", "Drames", "ALabel214", " dr ", Pound / 256}},
                  {{0, 6, " lb"}}};
    // Distance uses the Exact rule, so its ratios are raw quotients with no ten-digit rounding.
    t << Category{"Distance", "Distance", "DistButt", "DistanceFrame", "Distance", "DistanceText", 20, 232,
                  FactorRule::Exact,
                  {{"Option30", "Millimetres", "ALabel229", " mm ", 0.001L},
                   {"Option29", "Centimetres", "ALabel228", " cm ", 0.01L},
                   {"Option28", "Decimetres", "ALabel227", " dcm ", 0.1L},
                   {"Option27", "Metres", "ALabel226", " m ", 1},
                   {"Option26", "Decametres", "ALabel225", " decm ", 10},
                   {"Option25", "Hectometres", "ALabel224", " hm ", 100},
                   {"Option24", "Kilometres", "ALabel223", " Km ", 1000},
                   {"Option23", "Inches", "ALabel222", " in ", Inch},
                   {"Option14", "Feet", "ALabel213", " ft ", Foot},
                   {"Option13", "Yards", "ALabel212", " ya ", Yard},
                   {"Option12", "Miles", "ALabel211", " mi ", Mile}},
                  {{9, 4, " decam "}}};
    // Volumes are in litres, with the kitchen and US units derived from Gallon and the last row
    // equal to 42 gallons.
    t << Category{"Volume", "Volume", "VolumeButt", "VolumeFrame", "Volume", "VolumeText", 20, 232,
                  FactorRule::Rounded,
                  {{"Option41", "Millilitres", "ALabel240", " ml ", 0.001L},
                   {"Option40", "Litres", "ALabel239", " l ", 1},
                   {"Option39", "Cubic-Metres", "ALabel238", " cu.m ", 1000},
                   {"Option38", "Teaspoons", "ALabel237", " tsp ", Gallon / 768},
                   {"Option37", "Pints", "ALabel236", " pt ", Gallon / 8},
                   {"Option36", "Quarts", "ALabel235", " qt ", Gallon / 4},
                   {"Option35", "Gallons", "ALabel234", " gal", Gallon},
                   {"Option34", "Cubic inches", "ALabel233", " cu.in ", CubicInch},
                   {"Option33", "Cubic feet", "ALabel232", " cu.ft ", CubicFoot},
                   {"Option32", "ounces", "ALabel231", " fl.oz", Gallon / 128},
                   {"Option31", "Gallons petrol", "ALabel230", " bp ", 42 * Gallon}},
                  {}};
    // Speeds are in metres per second; one km/h is 1/3.6 m/s, so Kilometres/hr to Metres/sec
    // rounds to 0.2777777778.
    t << Category{"Velocity", "Velocity", "VelocitButt", "VelocityFrame", "Velocity", "VelocityText", 40, 120,
                  FactorRule::Rounded,
                  {{"Option52", "Metres/sec", "ALabel251", " m/s ", 1},
                   {"Option51", "Kilometres/hr", "ALabel250", " Km/h ", 1 / 3.6L},
                   {"Option50", "Feet/sec", "ALabel249", " ft/s ", Foot},
                   {"Option49", "Miles/hour", "ALabel248", " mi/hr ", Mile / 3600}},
                  {}};
    t << Category{"Power", "Power", "PowerButt", "PowerFrame", "Power", "PowerText", 40, 153, FactorRule::Rounded,
                  {{"Option42", "Watts", "ALabel241", " w ", 1},
                   {"Option43", "Kilowatts", "ALabel242", " Kw ", 1000},
                   {"Option44", "Megawatts", "ALabel243", " Mw ", 1000000},
                   {"Option45", "Horsepower", "ALabel244", " HP ", 735.49875L},
                   {"Option46", "Calories/hour", "ALabel245", " cal/h ", 4.1868L / 3600},
                   {"Option47", "BTU/hour", "ALabel246", " BTU/h ", 0.2930710702L}},
                  {}};
    // Pressures are in pascals; the mercury rows come from one atmosphere equalling 760 mm of
    // mercury, with an inch being 25.4 mm.
    t << Category{"Pressure", "Pressure", "PressButt", "PressureFrame", "Pressure", "PressureText", 35, 218,
                  FactorRule::Rounded,
                  {{"Option58", "Pascal", "ALabel257", " Pa ", 1},
                   {"Option59", "Millibars", "ALabel258", " mbar ", 100},
                   {"Option60", "Kilopascal", "ALabel259", " KPa ", 1000},
                   {"Option61", "Bars", "ALabel260", " bar ", 100000},
                   {"Option62", "Atmospheres", "ALabel261", " Atm ", Atmosphere},
                   {"Option63", "Inch-water", "ALabel262", " inH2O ", 249.08891L},
                   {"Option64", "Inch-mercury", "ALabel263", " inHg ", 25.4L * Atmosphere / 760},
                   {"Option65", "Millim-mercury", "ALabel264", " mmHg ", Atmosphere / 760},
                   {"Option66", "Pound/sq-inch", "ALabel265", " psi ", PoundForce / (Inch * Inch)},
                   {"Option67", "Kilogram/sq-cm", "ALabel266", " Kgf/cm ²", 98066.5L}},
                  {}};
    t << Category{"Energy", "Energy", "EnergyButt", "EnergyFrame", "Energy", "EnergyText", 40, 155,
                  FactorRule::Rounded,
                  {{"Option69", "Joules", "ALabel268", " J ", 1},
                   {"Option70", "Electron-volt", "Alabel269", " eV ", 1.6021892e-19L},
                   {"Option71", "Calories", "Alabel270", " cal ", 4.1868L},
                   {"Option72", "Kilocalories", "Alabel271", " Kcal ", 4186.8L},
                   {"Option73", "Kilowatt-hour", "Alabel272", " Kwh ", 3600000},
                   {"Option74", "Foot Pound", "Alabel273", " lbf ", Foot * 0.45359237L * 9.80665L}},
                  {}};
    // Mass in grams over volume in litres is kilograms per cubic metre.
    t << Category{"Density", "Density", "DensitButt", "DensityFrame", "Density", "DensityText", 40, 138,
                  FactorRule::Rounded,
                  {{"Option80", "Kg/cu-metre", "ALabel279", " Kg/m ³", 1},
                   {"Option81", "Gram/cu-metre", "ALabel280", " gr/m ³", 0.001L},
                   {"Option82", "Ounce/cu-foot", "ALabel281", " oz/ft ³", (Pound / 16) / CubicFoot},
                   {"Option83", "Pound/cu-foot", "ALabel282", " lb/ft ³", Pound / CubicFoot},
                   {"Option84", "Pound/cu-inch", "ALabel283", " lb/in ³", Pound / CubicInch}},
                  {}};
    // Time lists four suffix exceptions, each tied to a pair of rows.
    t << Category{"Time", "Time", "TimeButt", "TimeFrame", "Time", "TimeText", 20, 232, FactorRule::Rounded,
                  {{"Option91", "Nanaseconds", "ALabel290", " ns", 0.000000001L},
                   {"Option92", "Milliseconds", "ALabel291", " ms", 0.001L},
                   {"Option93", "Seconds", "ALabel292", " sec", 1},
                   {"Option94", "Minutes", "ALabel293", " min", 60},
                   {"Option95", "Hours", "ALabel294", " hrs", 3600},
                   {"Option96", "Days", "ALabel295", " day", Day},
                   {"Option97", "Weeks", "ALabel296", " wks", 7 * Day},
                   {"Option98", "Months", "ALabel297", " mth", Year / 12},
                   {"Option99", "Years", "ALabel298", " yrs", Year},
                   {"Option100", "Centuries", "ALabel299", " cen", 100 * Year},
                   {"Option101", "Milleniums", "ALabel2100", " mil", 1000 * Year}},
                  {{2, 1, " ms "}, {2, 2, " sec "}, {3, 3, " min "}, {0, 9, " cent"}}};
    // Angles are in radians, and every other row is a fraction of pi.
    t << Category{"Angles", "Angles", "AngleButt", "AnglesFrame", "Angles", "AnglesText", 40, 168,
                  FactorRule::Rounded,
                  {{"Option113", "Radians", "ALabel2112", " rad ", 1},
                   {"Option114", "Degrees", "ALabel2113", " deg ", std::numbers::pi_v<long double> / 180},
                   {"Option115", "Minutes", "ALabel2114", " min ", std::numbers::pi_v<long double> / 180 / 60},
                   {"Option116", "Seconds", "ALabel2115", " sec ", std::numbers::pi_v<long double> / 180 / 3600},
                   {"Option117", "Grades", "ALabel2116", " grad ", std::numbers::pi_v<long double> / 200},
                   {"Option118", "Centigrade", "ALabel2117", " cgrad ", std::numbers::pi_v<long double> / 200 / 100},
                   {"Option119", "Quadrant", "ALabel2118", " quadr ", std::numbers::pi_v<long double> / 2}},
                  {}};
    t << Category{"Force", "Force", "ForceButt", "ForceFrame", "Force", "ForceText", 40, 186, FactorRule::Rounded,
                  {{"Option102", "Newtons", "ALabel2101", " N ", 1},
                   {"Option103", "Milli-newtons", "ALabel2102", " mN ", 0.001L},
                   {"Option104", "Dynes", "ALabel2103", " dyn ", 0.00001L},
                   {"Option105", "Kilo-newtons", "ALabel2104", " KN ", 1000},
                   {"Option106", "Gram-force", "ALabel2105", " gf ", 0.00980665L},
                   {"Option107", "Poundal", "ALabel2106", " pdf ", 0.138254954L},
                   {"Option108", "Ounce-force", "ALabel2107", " ozf ", 0.278013851L},
                   {"Option109", "Pound-force", "ALabel2108", " lbf ", 4.448221615L}},
                  {}};
    return t;
}

// Ten significant digits, so that ratios of exact decimal sizes come out exact (9, 760, 0.3048).
long double roundTo10Digits(long double q)
{
    // Zero and non-finite ratios come back unchanged, since log10 of 0 would give minus infinity
    // and poison the shift.
    if (q == 0 || !std::isfinite(q)) return q;
    // e is the decimal exponent of the leading digit. For q = 760, e is 2 and shift is 7, so
    // round(760 × 10^7) / 10^7 keeps exactly ten digits.
    const int e = int(std::floor(std::log10(std::fabs(q))));
    const int shift = 9 - e;
    // Powers of ten up to 10^27 are exact in long double; divide by them rather than multiply by their inverse.
    if (shift >= 0) {
        const long double s = std::pow(10.0L, shift);
        // A feet-to-inches ratio that lands a hair off 12 has e = 1 and shift = 8, and it rounds
        // back to exactly 12.
        return std::round(q * s) / s;
    }
    const long double s = std::pow(10.0L, -shift);
    // For ratios of 10^10 or more the shift is negative, so the code divides, rounds to an
    // integer, and multiplies back; 1.6e22 is rounded on units of 10^13.
    return std::round(q / s) * s;
}

// This text is shared by readInitialValue, for a number beyond range, and by convert, for a result
// beyond the double range.
const QString OverflowMessage = QStringLiteral("Floating point overflow");

// The three temperature formulas: the results of the checked scale for every row (F, C, K).
QList<long double> temperatures(int checked, long double x)
{
    switch (checked) {
    // Checked row 0 is Fahrenheit: x = 212 gives 100 C and 373.15 K.
    case 0: return {x, (x - 32) / 1.8L, (x - 32) / 1.8L + 273.15L};
    case 1: return {x * 1.8L + 32, x, x + 273.15L};
    // Kelvin, and any checked index other than 0 or 1, both take this branch.
    default: return {(x - 273.15L) * 1.8L + 32, x - 273.15L, x};
    }
}

}  // namespace

const QList<Category>& categories()
{
    // The static local is built on the first call, and every later call returns a reference to the
    // same table.
    static const QList<Category> table = buildTable();
    return table;
}

// This is a linear search over the keys; the first match wins, and -1 means no category has that
// key.
int categoryIndex(const QString& key)
{
    const QList<Category>& t = categories();
    for (int i = 0; i < t.size(); ++i)
        if (t[i].key == key) return i;
    return -1;
}

// A value in `from` units times this ratio gives `to` units. For example, Distance from Feet to
// Inches is 0.3048 / 0.0254, which is 12. convert calls it only for categories that are not
// Formulas, so it never divides by the zero sizes of the temperature rows.
long double factor(const Category& c, int from, int to)
{
    const long double q = c.rows[from].value / c.rows[to].value;
    return c.rule == FactorRule::Rounded ? roundTo10Digits(q) : q;
}

// The first exception matching both the checked row and the target row supplies the suffix;
// otherwise the row's own suffix is used.
QString suffixFor(const Category& c, int checked, int row)
{
    for (const SuffixException& e : c.exceptions)
        if (e.checkedRow == checked && e.row == row) return e.suffix;
    return c.rows[row].suffix;
}

// A text that textToFloat reads gives its value and no error. Otherwise the value is empty and the
// error says whether the text was out of range or was not a number at all.
Reading readInitialValue(const QString& text)
{
    if (const std::optional<double> v = textToFloat(text)) return {v, {}};
    // A well-formed number that was refused lies beyond the float range.
    static const QRegularExpression wellFormed(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    // A trimmed text such as "1e999" that fits the number pattern but was refused reports
    // overflow, while "abc" gets the not-a-float message.
    if (wellFormed.match(text.trimmed()).hasMatch()) return {std::nullopt, OverflowMessage};
    return {std::nullopt, notAFloatMessage(text)};
}

// An unreadable text yields no result texts, only the reading error. Otherwise there is one text
// per row, in row order.
Results convert(const Category& c, int checked, const QString& editText)
{
    const Reading r = readInitialValue(editText);
    if (!r.value) return {{}, r.error};
    const long double x = *r.value;
    // The three temperatures are computed once for all rows, and only for the Formulas category.
    const QList<long double> temps = c.rule == FactorRule::Formulas ? temperatures(checked, x) : QList<long double>();
    Results out;
    for (int row = 0; row < c.rows.size(); ++row) {
        const QString suffix = suffixFor(c, checked, row);
        // The checked row echoes the edit text exactly as typed, plus its suffix, rather than a
        // reformatted number.
        if (row == checked) {
            out.texts << editText + suffix;
            continue;
        }
        // Each result from the value itself, in extended precision: one unit too large for a
        // double loses only its own box, not the units that fit.
        const double v = double(c.rule == FactorRule::Formulas ? temps[row] : x * factor(c, checked, row));
        if (!std::isfinite(v)) {
            // An overflowing row gets an empty box and sets the error, but the loop goes on, so
            // later rows that fit are still filled.
            out.texts << QString();
            out.error = OverflowMessage;
            continue;
        }
        out.texts << floatToText(v) + suffix;
    }
    return out;
}

// These are the texts a user passes through while starting to type a number: empty, a lone minus,
// or a lone point.
bool isIncompleteEntry(const QString& text) { return text.isEmpty() || text == "-" || text == "."; }

// Traced example: " 12.5 ft " is cut at its second blank to " 12.5", and the backward scan then
// stops at the leading blank, leaving "12.5".
QString extractNumber(const QString& text)
{
    // The suffix starts at the first blank after the number.
    QString t = text;
    int start = 0;
    while (start < t.size() && t[start] == ' ') ++start;
    // The search starts after any leading blanks, so a box padded on the left still keeps its
    // number.
    const int blank = t.indexOf(' ', start);
    if (blank >= 0) t.truncate(blank);

    // Backwards: removals lie behind the scan, so the characters still to be scanned stay put.
    bool digitSeen = false;
    int points = 0;
    for (int k = int(t.size()) - 1; k >= 0; --k) {
        const QChar c = t[k];
        // A blank to the left of digits already seen ends the scan and drops everything before it.
        if (digitSeen && c == ' ') {
            t = t.mid(k + 1);
            break;
        }
        // Signs and capital exponents are kept in place without being checked for position.
        if (c == 'E' || c == '+' || c == '-') continue;
        if (c == 'e') {
            // The edits take a lower-case exponent; the readout only the capital.
            t[k] = 'E';
            continue;
        }
        if (c == '.') {
            // A second decimal point, counted from the right, cuts off everything from it
            // leftward, so "1.2.3" gives "2.3".
            if (++points == 2) {
                t = t.mid(k + 1);
                break;
            }
            continue;
        }
        if (c >= '0' && c <= '9') {
            digitSeen = true;
            continue;
        }
        // Any other character is removed where it stands; for example, "12x" gives "12".
        t.remove(k, 1);
    }
    // When nothing numeric is left, or only a point remains, the result is "0".
    if (t.isEmpty() || t == ".") return "0";
    return t;
}

}  // namespace conv
