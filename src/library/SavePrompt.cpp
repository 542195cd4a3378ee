#include "library/SavePrompt.h"

namespace dunaro {

// State 0 lets the calling click handler go on.
void SavePrompt(AppContext& ctx) { ctx.state.SavePromptState = 0; }

}  // namespace dunaro
