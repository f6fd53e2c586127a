/*
 * A constant reference table of named physical and astronomical figures, with lookups by tag, by
 * panel and by value rule. Each entry carries a tag, a component name, a panel, a caption, a rule,
 * a stored value, an optional description and an optional picture file. findRef goes through a
 * hash built once from the table, and refValue, refDescription and refPicture all start from
 * findRef. refEntriesOf instead scans the table in order, and refCellRect uses that order to place
 * side-panel entries. Tags 0..107 fill six grid panels of exactly 18 consecutive tags each, while
 * Astronomy, Physics, Formula and Personal hold 14 entries apiece, 164 entries in all.
 */
#include "app/core/reftable.h"

#include <QHash>

#include "app/core/numtext.h"

namespace {
// Tag, component, panel, caption, value rule, value, description, picture. Texts are as the
// sheets have always shown them; the one value that disagreed with its own description
// (the Sun's luminosity) is the figure the description gives.
const QList<RefEntry> kTable = {
    {0, "StaticText1", RefPanel::SolarSys, "Earth polar radius", RefRule::Fixed, 6356800.0, "Earths radius at the poles  = 6,356,800 meters", "EarthP.jpg"},
    {1, "StaticText2", RefPanel::SolarSys, "Earth equat radius", RefRule::Fixed, 6378100.0, "Earths radius at the equator  = 6,378,100 meters", "EarthE.jpg"},
    {2, "StaticText3", RefPanel::SolarSys, "Earth's Avg radius", RefRule::Fixed, 6375401.7863, "Earths average radius = 6,375,401.7863 meters", "EarthA.jpg"},
    {3, "StaticText4", RefPanel::SolarSys, "Sun's radius", RefRule::Fixed, 695990000.0, "Radius of the Sun 6.95990000E+8 meters", "PLSun.jpg"},
    {4, "StaticText5", RefPanel::SolarSys, "Moon radius", RefRule::Fixed, 1738000.0, "Moons radius = 1,738,000 meters", "PL0.jpg"},
    {5, "StaticText6", RefPanel::SolarSys, "Moon distance", RefRule::Fixed, 380000000.0, "Mean Earth-Moon distance 380,000,000 meters", "PL10.jpg"},
    {6, "StaticText7", RefPanel::SolarSys, "Mercury distance", RefRule::Fixed, 57900000000.0, "Mean radial distance of Mercury from the Sun 57,900,000,000 meters", "PL1.jpg"},
    {7, "StaticText8", RefPanel::SolarSys, "Venus distance", RefRule::Fixed, 108200000000.0, "Mean radial distance of Venus from the Sun 108,200,000,000 meters", "PL2.jpg"},
    {8, "StaticText9", RefPanel::SolarSys, "Earth solar Radius", RefRule::Fixed, 149597870691.0, "Mean radial distance of Earth from  the Sun = 149,597,870,691 meters", "PL3.jpg"},
    {9, "StaticText10", RefPanel::SolarSys, "Mars distance", RefRule::Fixed, 227900000000.0, "Mean radial distance of Mars from the Sun 227,900,000,000 meters", "PL4.jpg"},
    {10, "StaticText11", RefPanel::SolarSys, "Jupiter distance", RefRule::Fixed, 778300000000.0, "Mean radial distance of Jupiter from the Sun 778,300,000,000 meters", "PL5.jpg"},
    {11, "StaticText12", RefPanel::SolarSys, "Saturn distance", RefRule::Fixed, 1427000000000.0, "Mean radial distance of Saturn from the Sun 1,427,000,000,000 meters", "PL6.jpg"},
    {12, "StaticText13", RefPanel::SolarSys, "Uranus distance", RefRule::Fixed, 2869600000000.0, "Mean radial distance of Uranus from the Sun 2,869,600,000,000 meters", "PL7.jpg"},
    {13, "StaticText14", RefPanel::SolarSys, "Neptune distance", RefRule::Fixed, 4496600000000.0, "Mean radial distance of Neptune from the Sun 4,496,600,000,000 meters", "PL8.jpg"},
    {14, "StaticText15", RefPanel::SolarSys, "Pluto distance", RefRule::Fixed, 5900000000000.0, "Mean radial distance of Pluto from the Sun 5,900,000,000,000 meters", "PL9.jpg"},
    {15, "StaticText16", RefPanel::SolarSys, "Earth Orb velocity", RefRule::Fixed, 29770.8977414723, "Mean orbit velocity of Earth = 29,770.897 meters per second", "EarthO.jpg"},
    {16, "StaticText17", RefPanel::SolarSys, "Earth equ spin", RefRule::Fixed, 462.99680857525925, "Earths equatorial spin rate = 462.9 meters per second", "EarthR.jpg"},
    {17, "StaticText18", RefPanel::SolarSys, "Earth circumferen", RefRule::Fixed, 40002924.2609024, "Earths surface circumference = 40,002,924.26 meters", "EarthC.jpg"},
    {18, "StaticText19", RefPanel::SolarM, "Mass of the Sun", RefRule::Fixed, 1.98982E+30, "Mass of the sun  1.98982E+30 kg", nullptr},
    {19, "StaticText20", RefPanel::SolarM, "Mass consumed", RefRule::Fixed, 4500000000.0, "Suns mass consumed 4500000000 kg/sec", nullptr},
    {20, "StaticText21", RefPanel::SolarM, "Sun's radiation", RefRule::Fixed, 3.92E+26, "Suns radiation rate 3.92E+26 watts", "PLSun1.jpg"},
    {21, "StaticText22", RefPanel::SolarM, "Earth's mass", RefRule::Fixed, 5.9742E+24, "Mass of the earth  5.9742E+24 kg", nullptr},
    {22, "StaticText23", RefPanel::SolarM, "Moon's mass", RefRule::Fixed, 7.36E+22, "Mass of the moon  7.36E+22 kg", nullptr},
    {23, "StaticText24", RefPanel::SolarM, "Mercury's mass", RefRule::Fixed, 3.588E+23, "Mass of Mercury  3.588E+23 kg", nullptr},
    {24, "StaticText25", RefPanel::SolarM, "Venus's mass", RefRule::Fixed, 4.8438E+24, "Mass of Venus  4.8438E+24 kg", nullptr},
    {25, "StaticText26", RefPanel::SolarM, "Mars's mass", RefRule::Fixed, 6.578E+23, "Mass of Mars  6.578E+23 kg", nullptr},
    {26, "StaticText27", RefPanel::SolarM, "Jupiter's mass", RefRule::Fixed, 1.90164E+27, "Mass of Jupiter  1.90164E+27 kg", nullptr},
    {27, "StaticText28", RefPanel::SolarM, "Saturn's mass", RefRule::Fixed, 5.69296E+26, "Mass of Saturn  5.69296E+26 kg", nullptr},
    {28, "StaticText29", RefPanel::SolarM, "Uranus's mass", RefRule::Fixed, 8.671E+25, "Mass of Uranus  8.671E+25 kg", nullptr},
    {29, "StaticText30", RefPanel::SolarM, "Neptunes's mass", RefRule::Fixed, 1.02258E+26, "Mass of Neptune  1.02258E+26 kg", nullptr},
    {30, "StaticText31", RefPanel::SolarM, "Pluto's mass", RefRule::Fixed, 1.196E+22, "Mass of Pluto  1.196E+22 kg", nullptr},
    {31, "StaticText32", RefPanel::SolarM, "Earth rot deg/sec", RefRule::Fixed, 0.004166666666666667, "Earths rotational angular velocity = 1/240 = 0.00416666667 degrees", nullptr},
    {32, "StaticText33", RefPanel::SolarM, "Sun equ circumfer", RefRule::Fixed, 4379000000.0, "Sun equatorial circumference = 4,379,000,000 meters", nullptr},
    {33, "StaticText34", RefPanel::SolarM, "Magnetic dipole", RefRule::Fixed, 8.1E+22, "Earths magnetic di437900000pole moment 8.1E+22 A.m^2", nullptr},
    {34, "StaticText35", RefPanel::SolarM, "Mercury orbit vel", RefRule::Fixed, 47900.0, "Mean orbit velocity of Mercury = 47,900 meters per second", nullptr},
    {35, "StaticText36", RefPanel::SolarM, "Venus orbit vel", RefRule::Fixed, 35000.0, "Mean orbit velocity of Venus = 35,000 meters per second", nullptr},
    {36, "StaticText37", RefPanel::Atomic1, "Mass Muon", RefRule::Fixed, 1.8835327E-28, "Muon rest mass = 1.8835327E-28 kg", nullptr},
    {37, "StaticText38", RefPanel::Atomic1, "Mass Proton", RefRule::Fixed, 1.6726485E-27, "Proton rest mass = 1.6726485E-27 kg", nullptr},
    {38, "StaticText39", RefPanel::Atomic1, "Mass Electron", RefRule::Fixed, 9.109534E-31, "Electron rest mass = 9.109534E-31 kg", nullptr},
    {39, "StaticText40", RefPanel::Atomic1, "Mass Neutron", RefRule::Fixed, 1.6749543E-27, "Neutron rest mass = 1.6749543E-27 kg", nullptr},
    {40, "StaticText41", RefPanel::Atomic1, "e/me", RefRule::Fixed, 175880470000.0, "Elementary charge to Electron mass ratio = 1.7588047E+11 C/kg", nullptr},
    {41, "StaticText42", RefPanel::Atomic1, "e/mp", RefRule::Fixed, 95787560.8652984, "Elementary charge to proton mass ratio = 95787560.8652984 C/kg", nullptr},
    {42, "StaticText43", RefPanel::Atomic1, "E/mn", RefRule::Fixed, 95655696.3972092, "Elementary charge to neutron mass ratio = 95655696.3972092 C/kg", nullptr},
    {43, "StaticText44", RefPanel::Atomic1, "e (charge)", RefRule::Fixed, 1.6021892E-19, "Elementary charge = 1.6021892E-19 C", nullptr},
    {44, "StaticText45", RefPanel::Atomic1, "Mass hydrogen", RefRule::Fixed, 1.6862059983879054E-27, "Mass hydrogen atom = {value} kg", nullptr},
    {45, "StaticText46", RefPanel::Atomic1, "(c) speed of light", RefRule::Fixed, 299792458.0, "Electromagnetic speed of light = 299,792,458 meters per second", nullptr},
    {46, "StaticText47", RefPanel::Atomic1, "Planks constant", RefRule::Fixed, 6.626176E-34, "Plancks constant = 6.626176E-34", nullptr},
    {47, "StaticText48", RefPanel::Atomic1, "mp/me", RefRule::Fixed, 1836.15152, "Ratio of (mass proton/mass electron) = 1836.15152", nullptr},
    {48, "StaticText49", RefPanel::Atomic1, "Magnetic flux", RefRule::Fixed, 2.06783461E-15, "Magnetic flux quantum = 2.06783461E-15 Wb", nullptr},
    {49, "StaticText50", RefPanel::Atomic1, "Neut-Elect mag", RefRule::Fixed, 0.00104066882, "0.00104066882 = Neutron-Electron mag moment ratio", nullptr},
    {50, "StaticText51", RefPanel::Atomic1, "Bohr radius", RefRule::Fixed, 5.29177249E-11, "Bohr radius = 5.29177249E-11 meters", nullptr},
    {51, "StaticText52", RefPanel::Atomic1, "Inductance", RefRule::InverseLightSquared, 0.0, "Inductance 1 Henry = (1/c^2) Gaussian System (Weber / Amps)", nullptr},
    {52, "StaticText53", RefPanel::Atomic1, "Capacitance", RefRule::LightSquared, 0.0, "Capacity 1 Farad = (c^2)cm Gaussian System (Coulomb / Volt)", nullptr},
    {53, "StaticText54", RefPanel::Atomic1, "Proton radius", RefRule::Fixed, 1.2E-15, "Proton Radius = 1.2E-15 meters", nullptr},
    {54, "StaticText55", RefPanel::Atomic2, "Neut compton", RefRule::Fixed, 1.3195911E-15, "1.3195911E-15 m = Neutron Compton wavelength", nullptr},
    {55, "StaticText56", RefPanel::Atomic2, "Neut mag-nuclr", RefRule::Fixed, 1.91304275, "1.91304275 = Neutron magnetic moment in nuclear magnetons", nullptr},
    {56, "StaticText57", RefPanel::Atomic2, "Neut magnetic", RefRule::Fixed, 9.6623707E-27, "9.6623707E-27 = Neutron magnetic moment J((T)E-1)", nullptr},
    {57, "StaticText58", RefPanel::Atomic2, "Neut-Prot mag", RefRule::Fixed, 0.68497934, "0.68497934 = Neutron-Proton magnetic moment ratio", nullptr},
    {58, "StaticText59", RefPanel::Atomic2, "Fine Structure", RefRule::Fixed, 0.00729735308, "0.00729735308 = Fine structure constant", nullptr},
    {59, "StaticText60", RefPanel::Atomic2, "Elec-Prot mag", RefRule::Fixed, 658.2106881, "658.2106881 = Proton-Electron magnetic moment ratio", nullptr},
    {60, "StaticText61", RefPanel::Atomic2, "Prot compton", RefRule::Fixed, 1.32141002E-15, "1.32141002E-15 m = Proton Compton wavelength", nullptr},
    {61, "StaticText62", RefPanel::Atomic2, "Prot mag-nuclr", RefRule::Fixed, 2.792847386, "2.792847386 = Proton magnetic moment in nuclear magnetons", nullptr},
    {62, "StaticText63", RefPanel::Atomic2, "Prot magnetic", RefRule::Fixed, 1.4106171E-26, "1.4106171E-26 = Proton magnetic moment J((T)E-1)", nullptr},
    {63, "StaticText64", RefPanel::Atomic2, " Muon mass", RefRule::Fixed, 1.8835327E-28, "1.8835327E-28 = Muon rest mass", nullptr},
    {64, "StaticText65", RefPanel::Atomic2, "Muon-Elec mass", RefRule::Fixed, 206.7682262, "206.7682262 = Muon electron mass ratio", nullptr},
    {65, "StaticText66", RefPanel::Atomic2, "Muon magnetic", RefRule::Fixed, 4.4904514E-26, "4.4904514E-26 = Muon magnetic moment", nullptr},
    {66, "StaticText67", RefPanel::Atomic2, "Elect compton", RefRule::Fixed, 2.4263089E-12, "2.4263089E-12 m = Electron Compton wavelength", nullptr},
    {67, "StaticText68", RefPanel::Atomic2, "Elect mag-nuclr", RefRule::Fixed, 1838.282, "1838.282 = Electron magnetic moment in nuclear magnetons", nullptr},
    {68, "StaticText69", RefPanel::Atomic2, "Elect magnetic", RefRule::Fixed, 9.284832E-24, "9.284832E-24 = Electron magnetic moment J((T)E-1)", nullptr},
    {69, "StaticText70", RefPanel::Atomic2, "Elect classic rad", RefRule::Fixed, 2.81794092E-15, "2.81794092E-15 m = Classic Electron radius", nullptr},
    {70, "StaticText71", RefPanel::Atomic2, "Elect g factor", RefRule::Fixed, 2.002319304386, "2.002319304386 = Electron g factor", nullptr},
    {71, "StaticText72", RefPanel::Atomic2, "Elect alpha pt", RefRule::Fixed, 0.000137093355575, "0.000137093355575(61) = Electron to alpha particle ratio", nullptr},
    {72, "StaticText73", RefPanel::General, "g (Earth)", RefRule::Fixed, 9.80665, "Earths surface gravity = 9.80665 meters per sec per sec", nullptr},
    {73, "StaticText74", RefPanel::General, "g (Moon)", RefRule::Fixed, 1.67, "Moons surface gravity = 1.67 meters per sec per sec", nullptr},
    {74, "StaticText75", RefPanel::General, "g (Sun)", RefRule::Fixed, 274.07147, "Suns surface gravity = 274.071 meters per sec per sec", nullptr},
    {75, "StaticText76", RefPanel::General, "g (Mercury)", RefRule::Fixed, 3.62846, "Mercury surface gravity = 3.628 meters per sec per sec", nullptr},
    {76, "StaticText77", RefPanel::General, "g (Venus)", RefRule::Fixed, 8.62985, "Venus surface gravity = 8.629 meters per sec per sec", nullptr},
    {77, "StaticText78", RefPanel::General, "g (Mars)", RefRule::Fixed, 3.726527, "Mars surface gravity = 3.726527 meters per sec per sec", nullptr},
    {78, "StaticText79", RefPanel::General, "Sound in air", RefRule::Fixed, 331.3, "Speed of sound in Air 331.3 meters per sec", nullptr},
    {79, "StaticText80", RefPanel::General, "Sound in water", RefRule::Fixed, 1450.0, "Speed of sound in Water 1450 meters per sec", nullptr},
    {80, "StaticText81", RefPanel::General, "Sound in granite", RefRule::Fixed, 6000.0, "Speed of sound in Granite rock 6000 meters per sec", nullptr},
    {81, "StaticText82", RefPanel::General, "Sound in hydrogen", RefRule::Fixed, 1286.0, "Speed of sound in Hydrogen 1286 meters per sec", nullptr},
    {82, "StaticText83", RefPanel::General, "1 horsepower (W)", RefRule::Fixed, 745.7, "(1) one horsepower = 745.7 watts", nullptr},
    {83, "StaticText84", RefPanel::General, "G constant", RefRule::Fixed, 6.672E-11, "Gravitational constant = 6.6720E-11 m^2/s^2 . kg", nullptr},
    {84, "StaticText85", RefPanel::General, "Sec's per minute", RefRule::Fixed, 60.0, "Seconds in a minute = 60 seconds", nullptr},
    {85, "StaticText86", RefPanel::General, "Sec's per hour", RefRule::Fixed, 3600.0, "Seconds in a Hour = 3600 seconds", nullptr},
    {86, "StaticText87", RefPanel::General, "Sec's per day", RefRule::Fixed, 86400.0, "Seconds in a day = 86400 seconds", nullptr},
    {87, "StaticText88", RefPanel::General, "Sec's per year", RefRule::Fixed, 31560000.0, "Seconds in a Year = 3.156E+7 seconds", nullptr},
    {88, "StaticText89", RefPanel::General, "Sec's siderial day", RefRule::Fixed, 86164.0, "Seconds in a siderial day = 86164 seconds", nullptr},
    {89, "StaticText90", RefPanel::General, "Earth's air pressure", RefRule::Fixed, 14.7, "(1) Atmosphere = 14.70 pounds per square inch", nullptr},
    {90, "StaticText91", RefPanel::General2, "", RefRule::Fixed, 9000.0, nullptr, nullptr},
    {91, "StaticText92", RefPanel::General2, "", RefRule::Fixed, 12000.0, nullptr, nullptr},
    {92, "StaticText93", RefPanel::General2, "", RefRule::Fixed, 7000.0, nullptr, nullptr},
    {93, "StaticText94", RefPanel::General2, "(g) 32.174 feet/s", RefRule::Fixed, 32.174, "Acceleration of g in 32.174 feet per second", nullptr},
    {94, "StaticText95", RefPanel::General2, "h-bar", RefRule::Fixed, 1.0545886641968827E-34, "h-bar = Planks constant / (2 x Pi) = 1.05458866419688E-34", nullptr},
    {95, "StaticText96", RefPanel::General2, "(1) radian in deg", RefRule::Fixed, 57.2957795130823, "(1) Radian = 57.2957795 degrees", nullptr},
    {96, "StaticText97", RefPanel::General2, "episilon(0)", RefRule::Fixed, 8.854187818E-12, "epsilon(0) - Permitivity of free space = 8.854187818E-12 C^2/N m^2 ", nullptr},
    {97, "StaticText98", RefPanel::General2, "Permeability const", RefRule::Fixed, 1.25663706143592E-6, "Permeability constant = 1.25663706143592E-6 H/m (4pi exactly)", nullptr},
    {98, "StaticText99", RefPanel::General2, "Faraday constant", RefRule::Fixed, 96484.56, "Faraday constant = 9.648456E+4 C/mol ", nullptr},
    {99, "StaticText100", RefPanel::General2, "Rydberg constant", RefRule::Fixed, 10973731.77, "Rydberg constant = 1.097373177E+7 /m ", nullptr},
    {100, "StaticText101", RefPanel::General2, "Avogadro constant", RefRule::Fixed, 6.022045E+23, "Avogadro constant = 6.022045E+23 /m ", nullptr},
    {101, "StaticText102", RefPanel::General2, "Molar gas const", RefRule::Fixed, 8.31441, "Molar gas constant = 8.31441 J/mol-K ", nullptr},
    {102, "StaticText103", RefPanel::General2, "Magnetic 1Tesla", RefRule::Fixed, 10000.0, "Magnetic-Inductance 1 Tesla = (10000) Gauss Gaussian System (B/c)", nullptr},
    {103, "StaticText104", RefPanel::General2, "electrn rest energy", RefRule::Fixed, 8.18724085837912E-14, "Electron rest energy (mc^2) = 8.18724085837912E-14 ", nullptr},
    {104, "StaticText105", RefPanel::General2, "electrn angulr spin", RefRule::Fixed, 5.2729433209844E-35, "Electron spin angular momemtum (h-bar / 2) = 5.2729433209844E-35 ", nullptr},
    {105, "StaticText106", RefPanel::General2, "electrn classic vel", RefRule::Fixed, 41082356124.6676, "Electron classic velocity = 41,082,356,124.6676 meters per sec", nullptr},
    {106, "StaticText107", RefPanel::General2, "alpha-electron ratio", RefRule::Fixed, 7294.2995363, "Alpha particle - electron mass ratio = 7294.2995353(32)", nullptr},
    {107, "StaticText108", RefPanel::General2, "log(e) 2.7182539", RefRule::Fixed, 2.7182539, "Log (e) = 2.7182539", nullptr},
    {201, "StaticText109", RefPanel::Astronomy, "Dist centre earth -  moon", RefRule::Fixed, 384400000.0, "Distance centre of the earth to centre of the moon = 384,400,000 meters ", nullptr},
    {202, "StaticText110", RefPanel::Astronomy, "Period of moon rotation", RefRule::Fixed, 2360448.0, "Period of moon rotation and orbit (27.32 days) = 2360448 seconds", nullptr},
    {203, "StaticText111", RefPanel::Astronomy, "Moon angular velocity", RefRule::Fixed, 2.66186135309042E-6, "Moons rotation angular velocity in Radians (2pi/2360448) = 2.66186E-6 ", nullptr},
    {204, "StaticText112", RefPanel::Astronomy, "Moons orbit velocity", RefRule::Fixed, 1023.2195, "The moons orbit velocity of the earth = 1023.2195 meters per sec ", nullptr},
    {205, "StaticText113", RefPanel::Astronomy, "Earth solar angular velocity", RefRule::Fixed, 1.99016010026738E-7, "Earth - Sun solar orbit angular velocity = 1.99016E-7 Radians", nullptr},
    {206, "StaticText114", RefPanel::Astronomy, "Earths orbital accelleration", RefRule::Fixed, 0.00592526288814561, "Earth orb/accel =29,772.9751^2/149,600,000,000=5.9252628E-3 m/sec^2", nullptr},
    {207, "StaticText115", RefPanel::Astronomy, "Galactic velocity of Sun", RefRule::Fixed, 19400.0, "Velocity solar system(19.4 km sin the direction lII = 51°, bII = 23°)", nullptr},
    {208, "StaticText116", RefPanel::Astronomy, "Galactic U velocity 9000", RefRule::Fixed, 9000.0, "Solar system U (Inward) velocity = 9000 meters per sec ", nullptr},
    {209, "StaticText117", RefPanel::Astronomy, "Galactic V velocity 12000", RefRule::Fixed, 12000.0, "Solar system V (Forward) velocity = 12000 meters per sec", nullptr},
    {210, "StaticText118", RefPanel::Astronomy, "Galactic W velocity 7000", RefRule::Fixed, 7000.0, "Solar system W (Vertical) velocity = 7000 meters per sec", nullptr},
    {211, "StaticText119", RefPanel::Astronomy, "Galactic velocity 600km/s", RefRule::Fixed, 600780.729421762, "Local group galactic velocity = 600,780.729 meters per sec", "PLGVel.jpg"},
    {212, "StaticText120", RefPanel::Astronomy, "Galactic spin vel 225km/s", RefRule::Fixed, 225000.0, "Galactic spin velocity - direction of 90 degrees = 225,000 m/s", "PLGSpin.jpg"},
    {213, "StaticText121", RefPanel::Astronomy, "Gal local spin vel 300km/s", RefRule::Fixed, 300000.0, "Galactic spin vel - direction long 120 deg, lat +35 deg = 300,000 m/s", nullptr},
    {215, "StaticText123", RefPanel::Astronomy, "Earths angular Velocity rad", RefRule::Fixed, 7.27220521664303E-5, "Earths rotational Angular velocity in rad/sec = 7.2722E-5 Rad/sec", nullptr},
    {301, "StaticText133", RefPanel::Physics, "atomic mass unit, unified ", RefRule::Fixed, 931.494, "Atomic mass unit, unified 931.494(28) MeV/c ² =", nullptr},
    {302, "StaticText134", RefPanel::Physics, "Rydberg energy  ", RefRule::Fixed, 13.6056981, "Rydberg energy 13.6056981(40) eV", nullptr},
    {303, "StaticText135", RefPanel::Physics, "astronomical unit ", RefRule::Fixed, 149597870691.0, "astronomical unit (Radius Sun-Earth) 149,597,870,691 meters", nullptr},
    {304, "StaticText136", RefPanel::Physics, "Avogadro constant ", RefRule::Fixed, 6.0221367E+23, "Avogadro constant 6.0221367(36)E+23 mol-1", nullptr},
    {305, "StaticText137", RefPanel::Physics, "Plank mass mp  kg", RefRule::Fixed, 2.17671E-8, "Plank mass mp 2.17671(14) x 10-8 kg ² =", nullptr},
    {306, "StaticText138", RefPanel::Physics, "Plank mass mp MeV/c^2 ", RefRule::Fixed, 938.27231, "Plank mass mp 938.272 31(28) MeV/c^2 =", nullptr},
    {307, "StaticText139", RefPanel::Physics, "Sun luminosity watts", RefRule::Fixed, 3.846E26, "Sun luminosity 3.846E 10+26 Watt", nullptr},
    {308, "StaticText140", RefPanel::Physics, "Boltzman constant eV/K", RefRule::Fixed, 8.617385E-5, "Boltzmann constant k 8.617 385(73) x 10-5 eV/K", nullptr},
    {309, "StaticText141", RefPanel::Physics, "Boltzman constant J/K", RefRule::Fixed, 1.380658E-23, "Boltzman constant J/K  1.380658E-23", nullptr},
    {310, "StaticText142", RefPanel::Physics, "electron charge MeV/c^2", RefRule::Fixed, 0.51099906, "electron charge magnitude MeV/c2  0.51099906", nullptr},
    {311, "StaticText143", RefPanel::Physics, "electron charge  esu", RefRule::Fixed, 4.8032068E-10, "electron charge magnitude esu  4.8032068E-10", nullptr},
    {312, "StaticText144", RefPanel::Physics, "Faraday constant F", RefRule::Fixed, 96484.6, "Faraday constant F  9.64846E+4", nullptr},
    {313, "StaticText145", RefPanel::Physics, "Nuclear magneton", RefRule::Fixed, 5.0507866E-27, "Nuclear magneton  5.0507866E-27", nullptr},
    {314, "StaticText146", RefPanel::Physics, "electron gyromagnetic ratio", RefRule::Fixed, 176085920000.0, "electron gyromagnetic ratio  1.7608592E+11", nullptr},
    {401, "StaticText152", RefPanel::Formula, "Gravitational Force", RefRule::None, 0.0, nullptr, nullptr},
    {402, "StaticText153", RefPanel::Formula, "Electrostatic Force  ", RefRule::None, 0.0, nullptr, nullptr},
    {403, "StaticText154", RefPanel::Formula, "Fine Structure Constant", RefRule::None, 0.0, nullptr, nullptr},
    {404, "StaticText155", RefPanel::Formula, "The Electric Field", RefRule::None, 0.0, nullptr, nullptr},
    {405, "StaticText156", RefPanel::Formula, "Simple Harmonic Motion", RefRule::None, 0.0, nullptr, nullptr},
    {406, "StaticText157", RefPanel::Formula, "Resistors and Capacitors", RefRule::None, 0.0, nullptr, nullptr},
    {407, "StaticText158", RefPanel::Formula, "Charged Particles", RefRule::None, 0.0, nullptr, nullptr},
    {408, "StaticText159", RefPanel::Formula, "Electromagnetic Induction", RefRule::None, 0.0, nullptr, nullptr},
    {409, "StaticText160", RefPanel::Formula, "Charged Particle magnetic", RefRule::None, 0.0, nullptr, nullptr},
    {410, "StaticText161", RefPanel::Formula, "Electrostatic versus Gravity", RefRule::None, 0.0, nullptr, nullptr},
    {411, "StaticText162", RefPanel::Formula, "Ohms Law", RefRule::None, 0.0, nullptr, nullptr},
    {412, "StaticText163", RefPanel::Formula, "Wavelength - Frequency", RefRule::None, 0.0, nullptr, nullptr},
    {413, "StaticText164", RefPanel::Formula, "Temperature", RefRule::None, 0.0, nullptr, nullptr},
    {414, "StaticText165", RefPanel::Formula, "Energy", RefRule::None, 0.0, nullptr, nullptr},
    {601, "StaticText124", RefPanel::Personal, "", RefRule::None, 0.0, nullptr, nullptr},
    {602, "StaticText125", RefPanel::Personal, "", RefRule::None, 0.0, nullptr, nullptr},
    {603, "StaticText126", RefPanel::Personal, "", RefRule::None, 0.0, nullptr, nullptr},
    {604, "StaticText127", RefPanel::Personal, "", RefRule::None, 0.0, nullptr, nullptr},
    {605, "StaticText128", RefPanel::Personal, "", RefRule::None, 0.0, nullptr, nullptr},
    {606, "StaticText129", RefPanel::Personal, "", RefRule::None, 0.0, nullptr, nullptr},
    {607, "StaticText130", RefPanel::Personal, "", RefRule::None, 0.0, nullptr, nullptr},
    {608, "StaticText131", RefPanel::Personal, "", RefRule::None, 0.0, nullptr, nullptr},
    {609, "StaticText132", RefPanel::Personal, "", RefRule::None, 0.0, nullptr, nullptr},
    {610, "StaticText147", RefPanel::Personal, "", RefRule::None, 0.0, nullptr, nullptr},
    {611, "StaticText148", RefPanel::Personal, "", RefRule::None, 0.0, nullptr, nullptr},
    {612, "StaticText149", RefPanel::Personal, "", RefRule::None, 0.0, nullptr, nullptr},
    {613, "StaticText150", RefPanel::Personal, "", RefRule::None, 0.0, nullptr, nullptr},
    {614, "StaticText151", RefPanel::Personal, "", RefRule::None, 0.0, nullptr, nullptr},
};

// Tops of the side-panel entries, first to fourteenth.
constexpr int kSideTops[14] = {23, 44, 65, 86, 107, 128, 149, 170, 192, 213, 234, 255, 276, 297};

// The hash is built on the first call and kept for the program's life. Its pointers stay valid
// because kTable is a constant that is never resized or changed. If a tag were repeated,
// QHash::insert would keep only the later entry, so tags must stay unique; as listed they are
// 0..107, 201..213, 215, 301..314, 401..414 and 601..614.
const QHash<int, const RefEntry*>& byTag()
{
    // As a function-local static, this initialiser runs exactly once, on the first call to byTag.
    static const QHash<int, const RefEntry*> index = [] {
        QHash<int, const RefEntry*> h;
        // Iterating the const list yields references into kTable itself, so &e is the entry's
        // lasting address rather than the address of a copy.
        for (const RefEntry& e : kTable) h.insert(e.tag, &e);
        return h;
    }();
    return index;
}
}  // namespace

// Entries are in ascending tag order, the six grid panels first. Callers get the table itself by
// reference, not a copy.
const QList<RefEntry>& refTable() { return kTable; }

// An unknown tag gives nullptr. The lookup is a hash probe rather than a scan of all 164 entries.
const RefEntry* findRef(int tag) { return byTag().value(tag, nullptr); }

// Builds a fresh list on each call, in table order; that order is what refCellRect relies on for
// side-panel positions. A panel with no entries gives an empty list.
QList<const RefEntry*> refEntriesOf(RefPanel panel)
{
    // The list holds pointers into kTable, which remain valid for the program's life.
    QList<const RefEntry*> out;
    for (const RefEntry& e : kTable)
        if (e.panel == panel) out << &e;
    return out;
}

// Returns the stored figure for Fixed entries and a value worked out from lightSpeed for the two
// Gaussian-unit entries, tags 51 and 52. It returns nothing for None entries and for unknown tags.
// lightSpeed comes from the caller; the table's own speed of light at tag 45 is not read here.
std::optional<double> refValue(int tag, double lightSpeed)
{
    const RefEntry* e = findRef(tag);
    // An unknown tag and a None rule both end in std::nullopt, so the result alone cannot tell
    // them apart.
    if (!e) return std::nullopt;
    // The two Gaussian-unit figures are worked out in extended precision, then stored.
    const long double c = lightSpeed;
    switch (e->rule) {
    // Every Formula and Personal row uses None, and no other row does, so only those panels have
    // no value.
    case RefRule::None: return std::nullopt;
    // Returns the literal stored in the table, for example 9.80665 for tag 72. The description
    // texts are separate and are not checked against this figure.
    case RefRule::Fixed: return e->value;
    // For tag 51: with c = 299792458, c squared is 89875517873681764 and 1/c squared is about
    // 1.1126500561E-17. The 0.0 stored for tags 51 and 52 is never returned.
    case RefRule::InverseLightSquared: return double(1.0L / (c * c));
    // For tag 52: with c = 299792458, this gives 89875517873681764, about 8.98755178736818E+16
    // once stored as a double.
    case RefRule::LightSquared: return double(c * c);
    }
    // Reached only if rule holds a value that no case above names.
    return std::nullopt;
}

// Returns the description with every "{value}" replaced by the entry's stored value in the
// program's number format. Entries with no description give nothing: the three blank-captioned
// General2 rows (tags 90, 91 and 92) and every Formula and Personal row.
std::optional<QString> refDescription(int tag)
{
    const RefEntry* e = findRef(tag);
    if (!e || !e->description) return std::nullopt;
    // Decoded as UTF-8 because some descriptions hold non-ASCII characters, such as the degree
    // sign at tag 207 and the superscript two at tag 301.
    QString text = QString::fromUtf8(e->description);
    // Only tag 44 uses the placeholder. Its 1.6862059983879054E-27 goes through floatToText's 15
    // significant digits, so the text reads "Mass hydrogen atom = 1.68620599838791E-27 kg".
    // Descriptions without a placeholder pass through unchanged.
    text.replace(QStringLiteral("{value}"), floatToText(e->value));
    return text;
}

QString refPicture(int tag)
{
    const RefEntry* e = findRef(tag);
    // Gives a bare file name, or an empty string when the tag is unknown or the entry has no
    // picture. Only every SolarSys row, tag 20 in SolarM and tags 211 and 212 in Astronomy have
    // one.
    return (e && e->picture) ? QString::fromLatin1(e->picture) : QString();
}

QRect refCellRect(const RefEntry& entry)
{
    // The test is on the tag, not the panel. Every grid-panel tag is below 108 and every
    // side-panel tag is 201 or more.
    if (entry.tag < 108) {
        // Each grid panel starts at a multiple of 18 and holds 18 consecutive tags, so tag % 18 is
        // the entry's place in its panel. That place maps onto 6 columns and 3 rows.
        const int index = entry.tag % 18;
        // Cells are 95 by 17 on a 101 by 18 pitch from (6, 6), leaving 6-pixel and 1-pixel gaps.
        // Tag 40 gives 40 % 18 = 4, so column 4, row 0, at (410, 6, 95, 17). Tag 17 is column 5,
        // row 2, at (511, 42, 95, 17).
        return QRect(6 + 101 * (index % 6), 6 + 18 * (index / 6), 95, 17);
    }
    // Side entries are placed by their position within the panel, not by tag value. Tag 215 is
    // Astronomy's fourteenth entry and so takes the last top, 297, even though tag 214 does not
    // exist.
    const QList<const RefEntry*> column = refEntriesOf(entry.panel);
    // indexOf compares addresses, so entry must be a reference into the table itself; a copy of an
    // entry gives -1.
    const int index = int(column.indexOf(&entry));
    // qBound maps -1 to the first top and any position past 13 to the last, so such entries share
    // a slot rather than reading past kSideTops. Tops step by 21 pixels, leaving a 1-pixel gap
    // under each 20-pixel cell, except from 170 to 192.
    return QRect(4, kSideTops[qBound(0, index, 13)], 137, 20);
}

// Builds a new font on each call. setFamilies gives an ordered list, so the first of the three
// faces that is installed is used.
QFont refEntryFont(bool bold)
{
    // A default-constructed QFont starts from the application's default font, so any property not
    // set below comes from it.
    QFont f;
    // The window face's stand-in runs wider than the face the 95-pixel cells were laid out
    // for; its narrow cut at the same size fits every caption.
    f.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")});
    // A pixel size rather than a point size, so the caption height does not follow the screen's
    // DPI setting. It therefore keeps fitting the 17- and 20-pixel cell heights.
    f.setPixelSize(11);
    f.setBold(bold);
    return f;
}
