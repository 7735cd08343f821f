/*
 * Writes a ray as text, applying one format to both the origin and the direction.
 */
#include "engine/math/Ray.h"

#include <ostream>

namespace Engine {

std::string Ray::ToString() const { return ToString(""); }

std::string Ray::ToString(std::string_view format) const {
    return "Origin: " + origin_.ToString(format) + ", Dir: " + direction_.ToString(format);
}

std::ostream& operator<<(std::ostream& out, const Ray& ray) { return out << ray.ToString("F5"); }

}  // namespace Engine
