/*
 * Keeps the rows of a layer table and turns them into the layers of a PCR structure and back. A
 * row of asphalt or concrete carries that material's fixed modulus and Poisson's ratio, while a
 * crushed aggregate row stores no modulus, since it follows from the row's thickness and the
 * subgrade. The subgrade modulus is therefore passed in by the caller wherever a modulus is shown,
 * frozen or handed on. A row whose values stop matching its material becomes Other.
 */
#include "logic/evaluation/LayerTable.h"

#include "engine/core/NumberFormat.h"
#include "engine/evaluation/PcrStructure.h"

namespace dunaro {

namespace {

struct MaterialValues {
    double modulus_mpa, poisson;
};

// Nothing for crushed aggregate, whose modulus is computed, and for Other, whose values are the
// row's own.
std::optional<MaterialValues> valuesOf(LayerMaterial m) {
    switch (m) {
    case LayerMaterial::Asphalt: return MaterialValues{kAcrAsphalt.modulus_mpa, kAcrAsphalt.poisson};
    case LayerMaterial::Concrete: return MaterialValues{kAcrConcrete.modulus_mpa, kAcrConcrete.poisson};
    case LayerMaterial::CrushedAggregate:
    case LayerMaterial::Other: break;
    }
    return std::nullopt;
}

// The base's layers by the rule, for a thickness and a subgrade above 0.
std::optional<std::vector<PcrLayer>> baseOf(const LayerRow& row, std::optional<double> subgrade) {
    // Written as !(x > 0) so that a NaN is refused along with zero and negatives.
    if (!row.thickness_mm || !(*row.thickness_mm > 0) || !subgrade || !(*subgrade > 0)) return std::nullopt;
    return crushedAggregateBase(*row.thickness_mm, *subgrade);
}

std::string layerName(size_t i) { return "Layer " + std::to_string(i + 1) + " from the top"; }

std::string cell(const std::optional<double>& v, const char* pattern) { return v ? formatNumber(*v, pattern) : std::string(); }

}  // namespace

// The order must follow the values of LayerMaterial, because layerTable indexes this list with the
// enum.
const std::vector<std::string>& layerMaterialNames() {
    static const std::vector<std::string> names = {"Asphalt", "Concrete", "Crushed aggregate base", "Other"};
    return names;
}

LayerRow newLayer(LayerMaterial material) {
    LayerRow row;
    row.material = material;
    if (const std::optional<MaterialValues> v = valuesOf(material)) {
        row.modulus_mpa = v->modulus_mpa;
        row.poisson = v->poisson;
    }
    if (material == LayerMaterial::Asphalt) row.thickness_mm = acr::kAsphaltThickness_mm;
    // The modulus stays empty here; modulusOf derives it once there is a thickness and a subgrade.
    if (material == LayerMaterial::CrushedAggregate) row.poisson = kAcrBasePoisson;
    return row;
}

void setCell(LayerRow& row, LayerColumn column, double value, std::optional<double> subgrade_mpa) {
    if (column == LayerColumn::Material) return;
    if (column == LayerColumn::Thickness) {
        row.thickness_mm = value;
        return;
    }
    if (row.material == LayerMaterial::CrushedAggregate) {
        if (column == LayerColumn::Poisson && value == kAcrBasePoisson) return;
        // Another value than the rule's: the layer keeps the modulus the rule gave it.
        row.modulus_mpa = modulusOf(row, subgrade_mpa);
        row.material = LayerMaterial::Other;
    }
    (column == LayerColumn::Modulus ? row.modulus_mpa : row.poisson) = value;
    // Typing the material's own value again keeps its name, but a row already turned into Other
    // does not turn back.
    if (const std::optional<MaterialValues> own = valuesOf(row.material);
        own && (row.modulus_mpa != own->modulus_mpa || row.poisson != own->poisson))
        row.material = LayerMaterial::Other;
}

std::optional<double> modulusOf(const LayerRow& row, std::optional<double> subgrade) {
    if (row.material != LayerMaterial::CrushedAggregate) return row.modulus_mpa;
    const std::optional<std::vector<PcrLayer>> base = baseOf(row, subgrade);
    if (!base) return std::nullopt;
    // A base of several layers is shown by the modulus of its first, the uppermost.
    return base->front().modulus_mpa;
}

// Materials are recognized by exact equality of the numbers, so a slightly rounded modulus gives
// Other.
std::vector<LayerRow> layerRowsOf(const PcrStructure& s) {
    std::vector<LayerRow> rows;
    for (const PcrLayer& l : s.layers) {
        LayerRow row{LayerMaterial::Other, l.thickness_mm, l.modulus_mpa, l.poisson};
        for (const LayerMaterial m : {LayerMaterial::Asphalt, LayerMaterial::Concrete})
            if (const auto v = valuesOf(m); v && v->modulus_mpa == l.modulus_mpa && v->poisson == l.poisson) row.material = m;
        if (row.material == LayerMaterial::Other && l.thickness_mm > 0 && s.subgradeModulus_mpa > 0) {
            const std::vector<PcrLayer> base = crushedAggregateBase(l.thickness_mm, s.subgradeModulus_mpa);
            // Only a base the rule leaves as one layer is matched; its modulus is dropped so that
            // it follows later changes of thickness or subgrade.
            if (base.size() == 1 && base.front().modulus_mpa == l.modulus_mpa && base.front().poisson == l.poisson)
                row = {LayerMaterial::CrushedAggregate, l.thickness_mm, std::nullopt, l.poisson};
        }
        rows.push_back(row);
    }
    return rows;
}

EvaluationTable layerTable(const std::vector<LayerRow>& rows, std::optional<double> subgrade) {
    EvaluationTable t;
    t.titles = {"Material", "Thickness, mm", "Modulus, MPa", "Poisson's ratio"};
    for (const LayerRow& row : rows)
        t.cells.push_back({layerMaterialNames()[static_cast<size_t>(row.material)], cell(row.thickness_mm, "#,##0.0##"),
                           cell(modulusOf(row, subgrade), "#,##0.#"), cell(row.poisson, "0.00#")});
    return t;
}

// Stops at the first row lacking a value and returns its message; no rows give an empty list.
std::variant<std::vector<PcrLayer>, std::string> layersOf(const std::vector<LayerRow>& rows, std::optional<double> subgrade) {
    std::vector<PcrLayer> layers;
    for (size_t i = 0; i < rows.size(); ++i) {
        const LayerRow& row = rows[i];
        if (!row.thickness_mm) return layerName(i) + ": type its thickness.";
        if (row.material == LayerMaterial::CrushedAggregate) {
            const std::optional<std::vector<PcrLayer>> base = baseOf(row, subgrade);
            if (!base)
                return layerName(i) + ": the modulus of a crushed-aggregate base follows from its thickness and the subgrade's "
                                      "modulus, which must both be above 0.";
            // One row can add several layers, so positions in the result need not match row
            // numbers.
            layers.insert(layers.end(), base->begin(), base->end());
            continue;
        }
        if (!row.modulus_mpa) return layerName(i) + ": type its modulus.";
        if (!row.poisson) return layerName(i) + ": type its Poisson's ratio.";
        layers.push_back({*row.thickness_mm, *row.modulus_mpa, *row.poisson});
    }
    return layers;
}

}  // namespace dunaro
