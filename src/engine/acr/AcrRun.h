#pragma once
// The ACR of a gear: for each pavement type asked for, the four subgrade categories A to D, each
// a design of the theoretical pavement and its derived single wheel load (FlexibleAcr.h,
// RigidAcr.h). Each of the eight cases is computed on its own, from first guesses that depend on
// the gear and the case alone, so a case gives the same digits whether it is computed alone (a
// strength check), in a run of all eight or in a batch, and the cases of a batch may run side by
// side on any threads.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/acr/AcrGear.h"
#include "engine/acr/FlexibleAcr.h"
#include "engine/acr/RigidAcr.h"
#include "engine/core/RunControl.h"

namespace dunaro::acr {

struct AcrOptions {
    bool flexible = true, rigid = true;
    std::vector<Category> categories = {kAllCategories, kAllCategories + kAcrCategories};
    FlexibleModel flexibleModel;
};

struct AcrResult {
    AcrGear gear;
    FlexibleModel flexibleModel;  // the flexible design's choices the run used
    // By categoryIndex; those not asked for or not finished are empty.
    std::array<std::optional<FlexibleCategoryAcr>, kAcrCategories> flexible;
    std::array<std::optional<RigidCategoryAcr>, kAcrCategories> rigid;
    bool stopped = false;  // the user stopped the run
};

// One case of a run: a pavement type on a subgrade category.
struct AcrCase {
    Pavement pavement = Pavement::Flexible;
    Category category = Category::A;
};

// The cases the options ask for: the flexible categories first, then the rigid ones, each in the
// order given.
std::vector<AcrCase> acrCases(const AcrOptions& options);

// An empty result of the gear and model, for the cases to fill in.
AcrResult emptyAcrResult(const AcrGear& gear, const FlexibleModel& model);

// Computes one case into its slot of into (whose gear and model it takes; the gear checked).
// poll is called throughout; a stop it finds throws AnalysisStopped (not acknowledged), the slot
// left empty. Throws ComputationError as computeAcr does.
void computeAcrCase(AcrResult& into, const AcrCase& c, StopPoll& poll);

// The reference pavement the run designed for a case: the flexible structure on its design base
// or the slab on the subgrade; none for a case the run did not compute.
std::optional<layered::Structure> referenceStructure(const AcrResult& result, Pavement pavement, Category c);

// Told of each category as it finishes, with the result as far as it has come.
using AcrObserver = std::function<void(Pavement, Category, const AcrResult&)>;

// The cases of the options one after the other. Before each the progress text names it; pending
// events run throughout the layered computations, and a stop request ends the run (acknowledged)
// with what it finished. Throws ComputationError for a gear it cannot work with (5, source "ACR"),
// a design out of range (6, source "ACR") and as the layered elastic analysis does.
AcrResult computeAcr(const AcrGear& gear, const AcrOptions& options, RunControl& control,
                     const AcrObserver& onCategory = {});

}  // namespace dunaro::acr
