/*
 * Shows one aircraft: the values of its library record and the gear quantities derived from them.
 * The JSON object is built for both output forms, but the text form takes just the group name from
 * it and formats the rest straight from the record and the quantities. Display units apply to the
 * text alone; the JSON keeps the stored values, so --metric does not change it.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/JsonText.h"
#include "engine/analysis/Analysis.h"
#include "engine/core/NumberFormat.h"

namespace dunaro::cli {

namespace {

// r must be a valid record number, as findAircraft returns it, since it indexes the library
// unchecked here.
nlohmann::json recordJson(const Session& session, int r) {
    const AircraftLibrary& lib = session.library;
    const AircraftRecord& rec = lib[r];
    nlohmann::json tires = nlohmann::json::array(), tracks = nlohmann::json::array(), points = nlohmann::json::array();
    // The record's arrays are used from index 1, the JSON arrays start at 0: tire 1 becomes
    // tires[0], as an [x, y] pair. Evaluation points are stored the same way, while a track is a
    // single number.
    for (int k = 1; k <= rec.NTires; ++k) tires.push_back({rec.TX[k], rec.TY[k]});
    for (int k = 1; k <= rec.NTTracks; ++k) tracks.push_back(rec.XAC[k]);
    for (int k = 1; k <= rec.NEVPTS; ++k) points.push_back({rec.EVPTX[k], rec.EVPTY[k]});
    // The braces make an object because each inner pair begins with a string. The value of
    // pct_gw_main_gears is two numbers and so becomes an array: the percentage for the ACN first,
    // then the one for thickness.
    return {{"name", rec.ACName},
            {"record", r},
            {"group", lib.LibGroupName[groupOfRecord(lib, r)]},
            {"gross_weight_lb", rec.GrossWeight},
            {"n_main_gears", rec.NMainGears},
            {"pct_gw_main_gears", {rec.PctGWMainGears[1], rec.PctGWMainGears[2]}},
            {"tire_pressure_psi", rec.TirePressure},
            {"contact_area_in2", rec.ContactArea},
            {"gear_id_letter", rec.GearIDLetter},
            {"gear_id_number", rec.GearIDNumber},
            {"tt", rec.TT},
            {"ts", rec.TS},
            {"tg", rec.TG},
            {"b", rec.B},
            {"b1", rec.B1},
            {"b2", rec.B2},
            {"tires", tires},
            {"tracks", tracks},
            {"evaluation_points", points}};
}

// What the program derives on selection in ACN mode: the current aircraft's gear quantities.
void addGearQuantities(const GearQuantities& q, nlohmann::json& j) {
    // j must already be the object from recordJson; the keys are added beside the record's, and an
    // equal key would overwrite the earlier value.
    j["contact_radius_in"] = q.contactRadiusIn;
    // A gear without wheels (possible in a user's library file) has no centroid.
    j["centroid"] = q.centroid ? nlohmann::json{q.centroid->xc, q.centroid->yc} : nlohmann::json(nullptr);
    j["gear_symmetry"] = q.symmetry;
    j["grid"] = {{"x_origin", q.gridXOrigin}, {"x_max", q.gridXMax}, {"nx", q.gridNX},
                 {"y_origin", q.gridYOrigin}, {"y_max", q.gridYMax}, {"ny", q.gridNY}};
    j["flex_p_to_c"] = q.flexPtoC;
    j["rigid_p_to_c"] = q.rigidPtoC;
    j["flex_annual_departures"] = q.flexAnnualDepartures;
    j["rigid_annual_departures"] = q.rigidAnnualDepartures;
}

}  // namespace

int runShow(const CommonOptions& opt, const std::string& name) {
    const Session session(executableFolder(), opt.libraryFile, opt.metric);
    // An unknown or ambiguous name throws here, before anything is printed.
    const int r = session.findAircraft(name);
    const GearQuantities q = gearQuantities(aircraftFromRecord(session.library, r, true));
    nlohmann::json j = recordJson(session, r);
    addGearQuantities(q, j);
    if (opt.json) {
        std::cout << jsonText(j) << '\n';
        return 0;
    }
    const AircraftRecord& rec = session.library[r];
    const UnitSystem& u = session.units;
    // Values start in column 27: "Gross weight" has 12 characters and gets 14 spaces. The size
    // test comes first because the subtraction is unsigned and would wrap for a label longer than
    // 26; such a label gets one space.
    auto line = [](const std::string& label, const std::string& value) {
        std::cout << label << std::string(label.size() < 26 ? 26 - label.size() : 1, ' ') << value << '\n';
    };
    // Converts a stored length to the display unit and appends the unit's name, so callers pass
    // values unconverted.
    auto length = [&](double v) { return formatNumber(v * u.LengthFactor, u.LengthFormat) + " " + u.LengthUnit; };
    line("Aircraft", rec.ACName);
    line("Group", j["group"].get<std::string>() + ", record " + std::to_string(r));
    line("Gross weight", formatNumber(rec.GrossWeight * u.WeightFactor, u.WeightFormat) + " " + u.WeightUnit);
    line("Main gears", formatNumber(rec.NMainGears, "0.###"));  // a fraction as it is, not rounded
    line("% GW on main gears", formatNumber(rec.PctGWMainGears[1], "0.00") + " (ACN), " +
                                   formatNumber(rec.PctGWMainGears[2], "0.00") + " (thickness)");
    line("Tire pressure", formatNumber(rec.TirePressure * u.PressureFactor, u.PressureFormat) + " " + u.PressureUnit);
    line("Tire contact area", formatNumber(rec.ContactArea * u.AreaFactor, u.AreaFormat) + " " + u.AreaUnit);
    line("Gear ID", rec.GearIDLetter + " " + std::to_string(rec.GearIDNumber));
    line("TT, TS, TG, B", length(rec.TT) + ", " + length(rec.TS) + ", " + length(rec.TG) + ", " + length(rec.B));
    // The text gives B1 and B2 for gear letter N only; the JSON has them for every gear.
    if (rec.GearIDLetter == "N") line("B1, B2", length(rec.B1) + ", " + length(rec.B2));
    line("Tire contact radius", length(q.contactRadiusIn));
    // Without a centroid the line is left out, where the JSON has null.
    if (q.centroid) line("Centroid (X, Y)", length(q.centroid->xc) + ", " + length(q.centroid->yc));
    line("Gear symmetry", std::to_string(q.symmetry));
    line("Response grid X", length(q.gridXOrigin) + " to " + length(q.gridXMax) + ", " + formatNumber(q.gridNX, "0") + " points");
    line("Response grid Y", length(q.gridYOrigin) + " to " + length(q.gridYMax) + ", " + formatNumber(q.gridNY, "0") + " points");
    line("Flexible P/C", formatNumber(q.flexPtoC, "0.00") + ", " + formatNumber(q.flexAnnualDepartures, "#,###,##0") + " annual departures");
    line("Rigid P/C", formatNumber(q.rigidPtoC, "0.00") + ", " + formatNumber(q.rigidAnnualDepartures, "#,###,##0") + " annual departures");
    std::cout << "Tires (TX transverse, TY longitudinal):\n";
    // Columns are right-justified to widths 4, 12 and 12. The coordinates use the same factor and
    // format as the lengths above, but without the unit's name. Tracks and evaluation points
    // appear in the JSON alone.
    for (int k = 1; k <= rec.NTires; ++k)
        std::cout << RightJustify(4, std::to_string(k)) << RightJustify(12, formatNumber(rec.TX[k] * u.LengthFactor, u.LengthFormat))
                  << RightJustify(12, formatNumber(rec.TY[k] * u.LengthFactor, u.LengthFormat)) << '\n';
    return 0;
}

}  // namespace dunaro::cli
