#pragma once
// A PCR's structure as the evaluation window holds it: layers from the top, each of a material
// whose ACR values it takes (asphalt and concrete as the ACR's reference pavements have them, the
// crushed-aggregate base with its modulus by the ACR's rule from its thickness and the subgrade's
// modulus) or of any values typed ("Other"). Thicknesses in mm, moduli in MPa.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/evaluation/EvaluationInput.h"
#include "logic/ports/EvaluationView.h"

namespace dunaro {

// In the order of the material choice.
enum class LayerMaterial { Asphalt, Concrete, CrushedAggregate, Other };
const std::vector<std::string>& layerMaterialNames();

struct LayerRow {
    LayerMaterial material = LayerMaterial::Other;
    std::optional<double> thickness_mm, modulus_mpa, poisson;  // none: not typed (a base's modulus: by the rule)
};

// A new layer of the material with its ACR values (asphalt of the ACR's 76 mm); the thickness of
// the others is the user's to type.
LayerRow newLayer(LayerMaterial material);

// A value typed into a cell: the layer keeps its material as long as its values are the
// material's; another modulus or Poisson's ratio makes it one of values typed (a base keeping the
// modulus its rule gave it on subgrade_mpa).
void setCell(LayerRow& row, LayerColumn column, double value, std::optional<double> subgrade_mpa);

// The modulus of the layer: typed, or a base's by the ACR's rule (none until its thickness and a
// subgrade modulus above 0 are known).
std::optional<double> modulusOf(const LayerRow& row, std::optional<double> subgrade_mpa);

// The rows of a structure, each layer's material recognised by its values (a base by the rule on
// the structure's subgrade).
std::vector<LayerRow> layerRowsOf(const PcrStructure& s);

// The table as the window shows it: material, thickness, modulus, Poisson's ratio.
EvaluationTable layerTable(const std::vector<LayerRow>& rows, std::optional<double> subgrade_mpa);

// The layers the rows make (a base divided into the sublayers its rule gives, where it does), or
// the message naming the first layer with a value missing ("Layer 2 from the top: type its
// thickness.").
std::variant<std::vector<PcrLayer>, std::string> layersOf(const std::vector<LayerRow>& rows, std::optional<double> subgrade_mpa);

}  // namespace dunaro
