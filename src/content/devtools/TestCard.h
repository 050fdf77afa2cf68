#pragma once

namespace rt {
class Scene;
}

namespace content {

void build_test_card(rt::Scene&);

}
