// Every game namespace stands on the engine and the framework, and names them without a prefix.
#pragma once

namespace engine {}

// clang-format off
namespace framework { using namespace engine; }
namespace config { using namespace framework; }
namespace economy { using namespace framework; }
namespace customers { using namespace framework; }
namespace staff { using namespace framework; }
namespace scene { using namespace framework; }
namespace screens { using namespace framework; }
namespace activities { using namespace framework; }
namespace services { using namespace framework; }
namespace tilegame { using namespace framework; }
namespace devtools { using namespace framework; }
namespace app { using namespace framework; }
// clang-format on
