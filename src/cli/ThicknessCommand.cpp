// dunaro-cli thickness: the Pavement Thickness mode for one design CBR or one design k.
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/MainFrame.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/JsonText.h"
#include "cli/Computation.h"
#include "flexible/FlexibleCommands.h"
#include "rigid/PccCommands.h"
#include "state/GearLoads.h"
#include "state/NumberFormat.h"

namespace dunaro::cli {

int runThickness(const CommonOptions& opt, const ComputeOptions& c, const std::string& name, std::optional<double> cbr,
                 std::optional<double> k) {
    checkRanges(c);
    if (cbr.has_value() == k.has_value()) throw UsageError("give exactly one of --cbr and --k");
    if (cbr && !(*cbr >= 2 && *cbr <= 80)) throw UsageError("--cbr must lie between 2 and 80");
    if (k && !(*k >= 50 && *k <= 1000)) throw UsageError("--k must lie between 50 and 1000 (pci)");

    Session session(executableFolder(), opt.libraryFile, opt.metric);
    ProgramState& s = session.state;
    const int record = session.findAircraft(name);
    SwitchMode(session.ctx, 1);
    session.select(record);
    applyOptions(session, c);
    const DerivedPressure pressure = pressureFromContactArea(s.ac, s.ac.NWheels);
    if (!pressure.ok()) throw UsageError("the tire pressure cannot be derived from the tire contact area: " + pressure.fault);
    s.ac.TirePressure = pressure.psi;
    const UnitSystem& u = s.units;

    const auto started = std::chrono::steady_clock::now();
    nlohmann::json j{{"aircraft", s.ac.ACName}};
    std::string text;
    if (cbr) {
        s.ac.DesignCBR = *cbr;
        const FlexibleResult r = RunFlexible(session.ctx);
        const double t = r.run.DepthCm[1] / 2.54;
        j["flexible"] = {{"cbr", *cbr}, {"thickness_in", t}, {"alpha_used", r.run.RunAlpha}};
        text = s.ac.ACName + ": flexible pavement thickness " + formatNumber(t * u.LengthFactor, u.LengthFormat) + " " +
               u.LengthUnit + " for CBR " + formatNumber(*cbr, "0.00") + ", alpha " +
               formatNumber(r.run.RunAlpha, "0.000") + "\n";
        if (c.details) text += "\n" + withLineFeeds(s.FlexDetails);
    } else {
        s.ac.DesignK = *k;
        s.RigidRunning = true;  // the design runs while the flag is set, as under the run button
        const PccDesignResult r = DesignPCCThickness(session.ctx);
        s.RigidRunning = false;
        const char* method = r.UseTableMethod ? "table" : "general";
        j["rigid"] = {{"k", *k}, {"thickness_in", r.thickness}, {"method", method}};
        text = s.ac.ACName + ": concrete slab thickness " + formatNumber(r.thickness * u.LengthFactor, u.LengthFormat) +
               " " + u.LengthUnit + " for k " + formatNumber(*k * u.KFactor, u.KFormat) + " " + u.KUnit + ", " +
               formatNumber(s.ac.ConcreteStrength * u.PressureFactor, u.PressureFormat) + " " + u.PressureUnit +
               ", " + method + " method\n";
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    std::cout << (opt.json ? jsonText(j) + "\n" : text);
    if (c.timing) std::cerr << "computation time: " << formatNumber(elapsed.count(), "0.000") << " s\n";
    return 0;
}

}  // namespace dunaro::cli
