#pragma once
// Sorting layers of world drawing, back to front. Renderers name one; within a
// layer the order number decides, then creation order.
#include <string_view>

namespace eng {

class SortingLayers {
public:
    // "Background", "Far", "Default", "Foreground", "Effects", "Front".
    // An unknown name is logged and sorts as "Default".
    static int idOf(std::string_view name);
    static const char* nameOf(int id);
};

}  // namespace eng
