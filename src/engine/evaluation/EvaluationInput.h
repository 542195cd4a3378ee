#pragma once
// What a pavement evaluation (the technical evaluation of a pavement's strength, the code's last
// letter T) starts from: the pavement as it stands, the traffic it carries, the life over which
// that traffic uses it up, the alpha factors of the flexible method and the tire pressure
// category, with the limits each value must keep.
//
// The pavement's form decides the rating: a flexible or rigid pavement of the ACN method's own
// computations (English units, as they take them) gives a PCN; a structure of layers for the
// layered elastic analysis of the ACR (mm, MPa) gives a PCR.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/aircraft/AircraftRecord.h"
#include "engine/flexible/AlphaRelation.h"
#include "engine/layered/Structure.h"
#include "engine/strength/StrengthCode.h"

namespace dunaro {

// A flexible pavement as a standard section: the evaluation thickness of the whole structure
// above the subgrade (stabilised or better layers converted by the engineer's equivalency
// factors) on a subgrade of the given CBR.
struct FlexiblePcnPavement {
    double thicknessIn = 0;
    double cbr = 0;
};

// A concrete slab on a foundation of modulus k, with the concrete's flexural strength.
struct RigidPcnPavement {
    double thicknessIn = 0;
    double kPci = 0;
    double flexuralStrengthPsi = 0;
};

// One layer of a structure for the layered elastic analysis.
struct PcrLayer {
    double thickness_mm = 0;
    double modulus_mpa = 0;
    double poisson = 0;
};

// A pavement as the ACR describes its reference pavements: layers from the top on the subgrade,
// an elastic half-space.
struct PcrStructure {
    std::vector<PcrLayer> layers;
    double subgradeModulus_mpa = 0;
    double subgradePoisson = 0;
};

// A flexible pavement of any layers, every interface bonded.
struct FlexiblePcrPavement {
    PcrStructure structure;
};

// A concrete slab (the first layer) on layers below it, or on the subgrade, with the concrete's
// flexural strength. The slab slides on what lies below it (its lower interface frictionless);
// the interfaces further down are bonded.
struct RigidPcrPavement {
    PcrStructure structure;
    double flexuralStrength_mpa = 0;
};

using EvaluatedPavement = std::variant<FlexiblePcnPavement, RigidPcnPavement, FlexiblePcrPavement, RigidPcrPavement>;

// The rating the pavement's form gives, and whether it is rigid.
StrengthMethod ratingOf(const EvaluatedPavement& pavement);
bool isRigid(const EvaluatedPavement& pavement);

// The unit a row's gross weight is given in, kept so that a row is saved and named in messages as
// it was written.
enum class WeightUnit { Lb, Kg };

// One row of the traffic: its own aircraft (the same aircraft may stand in two rows at two
// weights) with its gross weight, annual departures and their annual growth.
struct TrafficRow {
    AircraftRecord record;       // the aircraft as its library holds it
    bool externalGroup = false;  // it is one of the user's "External Library" group
    double grossWeight = 0;       // in weightUnit
    WeightUnit weightUnit = WeightUnit::Lb;
    double annualDepartures = 0;  // 0 or more; arrivals are lighter and do not count
    double annualGrowthPct = 0;   // per cent a year, above -100

    double grossWeightLb() const;
};

inline constexpr int kDefaultLifeYears = 20;

struct EvaluationInput {
    EvaluatedPavement pavement;
    int lifeYears = kDefaultLifeYears;
    AlphaFamily alpha = AlphaFamily::Original;  // flexible pavement only
    std::optional<char> tireCategory;           // 'W', 'X', 'Y', 'Z'; none: from the traffic
    std::vector<TrafficRow> traffic;
};

// The limits of the inputs. CBR and k are those of the Pavement Thickness mode; the flexural
// strength covers 300 to 1,500 psi (2 to 10 MPa); a row's gross weight lies within a tenth to ten
// times its record's, as for a check. A structure's layers have thicknesses and moduli above 0,
// and every material a Poisson's ratio from 0 up to, not including, 0.5 (incompressible).
struct InputRange {
    double lowest, highest;
};
inline constexpr InputRange kEvaluationCbr{2, 80};
inline constexpr InputRange kEvaluationK{50, 1000};                     // pci
inline constexpr InputRange kEvaluationFlexuralStrength{300, 1500};     // psi
inline constexpr InputRange kEvaluationFlexuralStrengthMpa{2, 10};
// A structure has at least one layer and at most as many as the layered elastic analysis takes.
inline constexpr size_t kMaxPcrLayers = layered::kMaxLayers;
inline constexpr int kShortestLifeYears = 1, kLongestLifeYears = 100;

// An input that breaks its limit: the row (none for the pavement and the settings), the field as
// the evaluation file names it ("pavement.thickness_in", "pavement.cbr", "pavement.k_pci",
// "pavement.flexural_strength_psi", "pavement.layers", "pavement.layers[1].modulus_mpa" (the
// layer 0-based), "pavement.subgrade_poisson", "pavement.flexural_strength_mpa", "life_years",
// "tire_category", "traffic", and in a row
// "gross_weight_lb" or "gross_weight_kg" as the row gave it, "annual_departures",
// "annual_growth_pct"), and what is wrong with it.
struct InputFault {
    std::optional<size_t> row;  // 0-based
    std::string key;
    std::string problem;
};

// The first limit the row breaks (InputFault::row not set).
std::optional<InputFault> checkTrafficRow(const TrafficRow& row);

// The first input that breaks its limit, the pavement first, then the life, the tire category
// and the traffic row by row; none when every input keeps its limits. An empty traffic is a fault
// (key "traffic").
std::optional<InputFault> checkEvaluationInput(const EvaluationInput& input);

// Total departures over the life: annualDepartures x sum over the years y = 0 .. life - 1 of
// (1 + growth / 100)^y. The first year carries the annual departures as given.
double totalDepartures(double annualDepartures, double annualGrowthPct, int lifeYears);

}  // namespace dunaro
