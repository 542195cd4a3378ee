#include "engine/evaluation/EvaluationFile.h"

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/evaluation/Evaluation.h"
#include "engine/library/TextFile.h"

namespace dunaro {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void refuse(const std::string& field, const std::string& problem) { throw EvaluationFileError(field + ": " + problem); }

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// An object's fields, read one by one; a field left over when it is done is refused.
class Fields {
public:
    Fields(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
        if (!object.is_object()) refuse(where(), "expected an object, found " + std::string(object.type_name()));
    }

    std::string where(std::string_view key = {}) const {
        if (key.empty()) return path_.empty() ? std::string("the file") : path_;
        return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    }

    bool has(const char* key) const { return object_.contains(key); }

    const Json& field(const char* key) {
        const auto it = object_.find(key);
        if (it == object_.end()) refuse(where(key), "missing");
        read_.push_back(key);
        return *it;
    }

    double number(const char* key) {
        const Json& v = field(key);
        if (!v.is_number()) refuse(where(key), "expected a number, found " + std::string(v.type_name()));
        return v.get<double>();
    }

    std::string text(const char* key) {
        const Json& v = field(key);
        if (!v.is_string()) refuse(where(key), "expected a text, found " + std::string(v.type_name()));
        return v.get<std::string>();
    }

    // One of the allowed texts; its index.
    size_t choice(const char* key, std::initializer_list<const char*> allowed) {
        const std::string v = text(key);
        size_t i = 0;
        std::string list;
        for (const char* a : allowed) {
            if (v == a) return i;
            list += (i++ ? ", " : "") + inQuotes(a);
        }
        refuse(where(key), inQuotes(v) + " is not one of " + list);
    }

    void noOthers(const std::string& expected) const {
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (std::find(read_.begin(), read_.end(), it.key()) == read_.end())
                refuse(where(it.key()), "not a field of " + expected);
    }

private:
    const Json& object_;
    std::string path_;
    std::vector<std::string> read_;
};

PcrStructure structureOf(Fields& f) {
    PcrStructure s;
    const Json& layers = f.field("layers");
    if (!layers.is_array()) refuse(f.where("layers"), "expected a list of layers, found " + std::string(layers.type_name()));
    for (size_t i = 0; i < layers.size(); ++i) {
        Fields l(layers[i], f.where("layers") + "[" + std::to_string(i) + "]");
        s.layers.push_back({l.number("thickness_mm"), l.number("modulus_mpa"), l.number("poisson")});
        l.noOthers("a layer (thickness_mm, modulus_mpa, poisson)");
    }
    s.subgradeModulus_mpa = f.number("subgrade_modulus_mpa");
    s.subgradePoisson = f.number("subgrade_poisson");
    return s;
}

EvaluatedPavement pavementOf(const Json& j, StrengthMethod rating) {
    Fields f(j, "pavement");
    const bool flexible = f.choice("type", {"flexible", "rigid"}) == 0;
    if (rating == StrengthMethod::PCR) {
        PcrStructure s = structureOf(f);
        if (flexible) {
            f.noOthers("a flexible PCR pavement (type, layers, subgrade_modulus_mpa, subgrade_poisson)");
            return FlexiblePcrPavement{std::move(s)};
        }
        RigidPcrPavement p{std::move(s), f.number("flexural_strength_mpa")};
        f.noOthers("a rigid PCR pavement (type, layers with the slab first, subgrade_modulus_mpa, subgrade_poisson, "
                   "flexural_strength_mpa)");
        return p;
    }
    if (flexible) {
        FlexiblePcnPavement p{f.number("thickness_in"), f.number("cbr")};
        f.noOthers("a flexible PCN pavement (type, thickness_in, cbr)");
        return p;
    }
    RigidPcnPavement p{f.number("thickness_in"), f.number("k_pci"), f.number("flexural_strength_psi")};
    f.noOthers("a rigid PCN pavement (type, thickness_in, k_pci, flexural_strength_psi)");
    return p;
}

Json structureJson(const PcrStructure& s) {
    Json layers = Json::array();
    for (const PcrLayer& l : s.layers)
        layers.push_back({{"thickness_mm", l.thickness_mm}, {"modulus_mpa", l.modulus_mpa}, {"poisson", l.poisson}});
    return {{"layers", std::move(layers)}, {"subgrade_modulus_mpa", s.subgradeModulus_mpa}, {"subgrade_poisson", s.subgradePoisson}};
}

Json pavementJson(const EvaluatedPavement& pavement) {
    Json j = {{"type", isRigid(pavement) ? "rigid" : "flexible"}};
    if (const auto* f = std::get_if<FlexiblePcnPavement>(&pavement)) {
        j["thickness_in"] = f->thicknessIn;
        j["cbr"] = f->cbr;
    } else if (const auto* r = std::get_if<RigidPcnPavement>(&pavement)) {
        j["thickness_in"] = r->thicknessIn;
        j["k_pci"] = r->kPci;
        j["flexural_strength_psi"] = r->flexuralStrengthPsi;
    } else if (const auto* fr = std::get_if<FlexiblePcrPavement>(&pavement)) {
        j.update(structureJson(fr->structure));
    } else {
        const auto& rr = std::get<RigidPcrPavement>(pavement);
        j.update(structureJson(rr.structure));
        j["flexural_strength_mpa"] = rr.flexuralStrength_mpa;
    }
    return j;
}

// The text of a value, as the file holds it.
std::string textOf(const Json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

TrafficRow rowOf(const Json& j, const std::string& path, const AircraftLibrary& library) {
    Fields f(j, path);
    TrafficRow row;
    const std::string name = f.text("aircraft");
    const AircraftLookup found = lookUpAircraft(library, name);
    if (found.ambiguous) refuse(f.where("aircraft"), inQuotes(name) + " is ambiguous; give the name with its letter case");
    if (found.record == 0) refuse(f.where("aircraft"), "no aircraft named " + inQuotes(name) + " in the library");
    row.record = library[found.record];
    row.externalGroup = groupOfRecord(library, found.record) == library.LibExternalGroup;
    const bool lb = f.has("gross_weight_lb"), kg = f.has("gross_weight_kg");
    if (lb == kg)
        refuse(f.where(lb ? "gross_weight_kg" : "gross_weight_lb"),
               lb ? "give the gross weight in lb or in kg, not both" : "missing (or gross_weight_kg)");
    row.weightUnit = kg ? WeightUnit::Kg : WeightUnit::Lb;
    row.grossWeight = f.number(kg ? "gross_weight_kg" : "gross_weight_lb");
    row.annualDepartures = f.number("annual_departures");
    if (f.has("annual_growth_pct")) row.annualGrowthPct = f.number("annual_growth_pct");
    f.noOthers("a traffic row (aircraft, gross_weight_lb or gross_weight_kg, annual_departures, annual_growth_pct)");
    return row;
}

EvaluationInput inputOf(const Json& j, const AircraftLibrary& library, TrafficSource source) {
    Fields f(j, "");
    const StrengthMethod rating = f.choice("rating", {"PCN", "PCR"}) == 0 ? StrengthMethod::PCN : StrengthMethod::PCR;
    EvaluationInput in;
    in.pavement = pavementOf(f.field("pavement"), rating);
    if (f.has("life_years")) {
        const double life = f.number("life_years");
        if (life != std::floor(life) || !(std::fabs(life) < 1e6))
            refuse("life_years", "must be a whole number of years, not " + f.field("life_years").dump());
        in.lifeYears = static_cast<int>(life);
    }
    if (f.has("alpha")) {
        if (!std::holds_alternative<FlexiblePcnPavement>(in.pavement))
            refuse("alpha", rating == StrengthMethod::PCR ? "the alpha factors are the CBR method's; a PCR evaluation takes none"
                                                          : "the alpha factors are the flexible method's; a rigid pavement takes none");
        in.alpha = f.choice("alpha", {"original", "revised06"}) == 0 ? AlphaFamily::Original : AlphaFamily::Revised06;
    }
    if (f.has("tire_category")) in.tireCategory = "WXYZ"[f.choice("tire_category", {"W", "X", "Y", "Z"})];
    if (source == TrafficSource::File || f.has("traffic")) {
        const Json& traffic = f.field("traffic");
        if (!traffic.is_array()) refuse("traffic", "expected a list of rows, found " + std::string(traffic.type_name()));
        for (size_t i = 0; i < traffic.size(); ++i)
            in.traffic.push_back(rowOf(traffic[i], "traffic[" + std::to_string(i) + "]", library));
    }
    f.noOthers("an evaluation file (rating, pavement, life_years, alpha, tire_category, traffic)");
    const std::optional<InputFault> fault = checkEvaluationInput(in);
    if (fault && !(source == TrafficSource::Elsewhere && in.traffic.empty() && fault->key == "traffic"))
        throw EvaluationFileError(inputFaultText(*fault));
    return in;
}

// The parser's own message without its exception tag: "parse error at line 3, column 14: ...".
std::string parseMessage(const nlohmann::json::parse_error& e) {
    const std::string what = e.what();
    const size_t tag = what.find("] ");
    return tag == std::string::npos ? what : what.substr(tag + 2);
}

}  // namespace

EvaluationInput parseEvaluation(std::string_view text, const AircraftLibrary& library, TrafficSource traffic) {
    Json j;
    try {
        j = Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw EvaluationFileError("the file is not valid JSON: " + parseMessage(e));
    }
    return inputOf(j, library, traffic);
}

std::string evaluationText(const EvaluationInput& in) {
    Json j;
    j["rating"] = methodName(ratingOf(in.pavement));
    j["pavement"] = pavementJson(in.pavement);
    j["life_years"] = in.lifeYears;
    if (std::holds_alternative<FlexiblePcnPavement>(in.pavement))
        j["alpha"] = in.alpha == AlphaFamily::Original ? "original" : "revised06";
    if (in.tireCategory) j["tire_category"] = std::string(1, *in.tireCategory);
    Json traffic = Json::array();
    for (const TrafficRow& row : in.traffic) {
        Json r;
        r["aircraft"] = row.record.ACName;
        r[row.weightUnit == WeightUnit::Kg ? "gross_weight_kg" : "gross_weight_lb"] = row.grossWeight;
        r["annual_departures"] = row.annualDepartures;
        r["annual_growth_pct"] = row.annualGrowthPct;
        traffic.push_back(std::move(r));
    }
    j["traffic"] = std::move(traffic);
    // Names from the user's library file need not be UTF-8: a byte that is not becomes U+FFFD.
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string pavementJsonText(const EvaluatedPavement& pavement) { return textOf(pavementJson(pavement)); }

std::string structureJsonText(const PcrStructure& structure) { return textOf(structureJson(structure)); }

EvaluationInput readEvaluationFile(const std::string& path, const AircraftLibrary& library, TrafficSource traffic) {
    std::string text;
    if (const std::error_code error = readWholeFile(path, text, kMaxEvaluationFileBytes))
        throw EvaluationFileError(path + ": " + error.message());
    try {
        return parseEvaluation(text, library, traffic);
    } catch (const EvaluationFileError& e) {
        throw EvaluationFileError(path + ": " + e.what());
    }
}

std::error_code writeEvaluationFile(const std::string& path, const EvaluationInput& input) {
    return replaceFile(path, evaluationText(input));
}

}  // namespace dunaro
