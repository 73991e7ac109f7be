#include "StereoViewer/Eye.h"

#include <glm/gtc/matrix_transform.hpp>

namespace stereo {

glm::mat4 Eye::perspectiveMatrixWithZNear(float zNear, float zFar) const {
    const double aspect = viewport_.size.height > 0 ? viewport_.size.width / viewport_.size.height : 1.0;
    return glm::perspective(glm::radians(static_cast<float>(fieldOfView_)), static_cast<float>(aspect), zNear, zFar);
}

} // namespace stereo
