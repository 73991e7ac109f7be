#include "SceneKit/Renderer.h"

#include "GL/Context.h"
#include "GL/Program.h"

#include <GLES2/gl2.h>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <map>
#include <vector>

namespace scn {
namespace {

constexpr const char* kVertexShader = R"(
attribute vec3 aPosition;
attribute vec3 aNormal;
attribute vec2 aTexCoord;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uNormalMatrix;
uniform mat4 uContentsTransform;
varying vec3 vWorld;
varying vec3 vNormal;
varying vec2 vTexCoord;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz / world.w;
    vNormal = (uNormalMatrix * vec4(aNormal, 0.0)).xyz;
    vTexCoord = (uContentsTransform * vec4(aTexCoord, 0.0, 1.0)).xy;
    gl_Position = uViewProjection * world;
}
)";

// Lambert shading by up to four omnidirectional lights; a scene without lights is drawn unlit. Both
// faces of a double-sided surface face the viewer.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform bool uHasTexture;
uniform vec4 uColor;
uniform int uLightCount;
uniform vec3 uLights[4];
varying vec3 vWorld;
varying vec3 vNormal;
varying vec2 vTexCoord;
void main() {
    vec4 base = uHasTexture ? texture2D(uTexture, vTexCoord) : uColor;
    float light = 1.0;
    if (uLightCount > 0) {
        vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
        light = 0.15;
        for (int i = 0; i < 4; ++i) {
            if (i >= uLightCount) break;
            light += max(dot(n, normalize(uLights[i] - vWorld)), 0.0);
        }
        light = min(light, 1.0);
    }
    gl_FragColor = vec4(base.rgb * light, base.a);
}
)";

struct MeshBuffers {
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei count = 0;
    double radius = 0;
    int segments = 0;
};

GLenum wrap(WrapMode mode) {
    return mode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

// The image's pixels as unpremultiplied RGBA, top row first.
std::vector<std::uint8_t> rgbaOf(const ui::Image& image, int& width, int& height) {
    const auto upright = image.imageOrientation() == ui::ImageOrientationUp ? nullptr : image.uprightImage();
    const auto& bitmap = upright ? *upright->bitmap() : *image.bitmap();
    width = bitmap.width;
    height = bitmap.height;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = bitmap.pixel(x, y);
            const unsigned a = argb >> 24;
            const auto unpremultiply = [a](unsigned c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
            auto* p = &out[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(unpremultiply((argb >> 16) & 0xff));
            p[1] = static_cast<std::uint8_t>(unpremultiply((argb >> 8) & 0xff));
            p[2] = static_cast<std::uint8_t>(unpremultiply(argb & 0xff));
            p[3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

std::shared_ptr<Node> firstCameraNode(const std::shared_ptr<Node>& node) {
    if (node->camera()) {
        return node;
    }
    for (const auto& child : node->childNodes()) {
        if (auto found = firstCameraNode(child)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

struct Renderer::Resources {
    std::unique_ptr<gl::Program> program;
    std::map<const Sphere*, MeshBuffers> meshes;
    // Keyed by the image object; the image is kept so that its address is not reused by another.
    std::map<const ui::Image*, std::pair<std::shared_ptr<ui::Image>, GLuint>> textures;

    ~Resources() {
        for (auto& [key, mesh] : meshes) {
            glDeleteBuffers(1, &mesh.vertices);
            glDeleteBuffers(1, &mesh.indices);
        }
        for (auto& [key, entry] : textures) {
            glDeleteTextures(1, &entry.second);
        }
    }

    MeshBuffers& meshFor(const Sphere& sphere) {
        auto& mesh = meshes[&sphere];
        if (mesh.vertices && mesh.radius == sphere.radius() && mesh.segments == sphere.segmentCount()) {
            return mesh;
        }
        const auto data = sphere.mesh();
        if (!mesh.vertices) {
            glGenBuffers(1, &mesh.vertices);
            glGenBuffers(1, &mesh.indices);
        }
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(unsigned short)),
                     data.indices.data(), GL_STATIC_DRAW);
        mesh.count = static_cast<GLsizei>(data.indices.size());
        mesh.radius = sphere.radius();
        mesh.segments = sphere.segmentCount();
        return mesh;
    }

    GLuint textureFor(const std::shared_ptr<ui::Image>& image) {
        if (auto found = textures.find(image.get()); found != textures.end()) {
            return found->second.second;
        }
        int width = 0;
        int height = 0;
        const auto rgba = rgbaOf(*image, width, height);
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        textures[image.get()] = {image, texture};
        return texture;
    }
};

std::shared_ptr<Renderer> Renderer::rendererWithContext(std::shared_ptr<gl::Context> context) {
    return std::make_shared<Renderer>(std::move(context));
}

Renderer::Renderer(std::shared_ptr<gl::Context> context) : context_(std::move(context)) {}

Renderer::~Renderer() {
    if (resources_ && !(context_ && context_->makeCurrent())) {
        // Without the context its objects cannot be deleted (nor do they outlive it).
        resources_->meshes.clear();
        resources_->textures.clear();
    }
    resources_.reset();
}

std::shared_ptr<Node> Renderer::pointOfView() const {
    if (pointOfView_) {
        return pointOfView_;
    }
    return scene_ ? firstCameraNode(scene_->rootNode()) : nullptr;
}

bool Renderer::render() {
    const auto eye = pointOfView();
    if (!scene_ || !eye || !eye->camera() || (context_ && !context_->makeCurrent())) {
        return false;
    }
    if (!resources_) {
        resources_ = std::make_unique<Resources>();
    }
    if (!resources_->program) {
        auto program = std::make_unique<gl::Program>(kVertexShader, kFragmentShader, &lastError_);
        if (!program->isValid()) {
            return false;
        }
        resources_->program = std::move(program);
    }
    GLint viewport[4] = {0, 0, 1, 1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const auto& camera = *eye->camera();
    const float aspect = viewport[3] > 0 ? static_cast<float>(viewport[2]) / static_cast<float>(viewport[3]) : 1.0f;
    const glm::mat4 projection = camera.projectionTransform().value_or(
        glm::perspective(glm::radians(static_cast<float>(camera.fieldOfView())), aspect,
                         static_cast<float>(camera.zNear()), static_cast<float>(camera.zFar())));
    const glm::mat4 viewProjection = projection * glm::inverse(eye->worldTransform());

    // Lights and drawables, with their scene transforms.
    std::vector<glm::vec3> lights;
    std::vector<std::pair<const Node*, glm::mat4>> drawables;
    std::vector<std::pair<const Node*, glm::mat4>> stack{{scene_->rootNode().get(), scene_->rootNode()->transform()}};
    while (!stack.empty()) {
        const auto [node, world] = stack.back();
        stack.pop_back();
        if (node->light() && node->light()->type() == LightType::Omni && lights.size() < 4) {
            const glm::vec4 p = world * glm::vec4(0, 0, 0, 1);
            lights.emplace_back(glm::vec3(p) / p.w);
        }
        if (node->geometry()) {
            drawables.emplace_back(node, world);
        }
        for (const auto& child : node->childNodes()) {
            stack.emplace_back(child.get(), world * child->transform());
        }
    }

    const auto& program = *resources_->program;
    program.use();
    glEnable(GL_DEPTH_TEST);
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(program.uniform("uLightCount"), static_cast<GLint>(lights.size()));
    if (!lights.empty()) {
        glUniform3fv(program.uniform("uLights"), static_cast<GLsizei>(lights.size()), glm::value_ptr(lights.front()));
    }
    glUniform1i(program.uniform("uTexture"), 0);
    const GLint position = program.attribute("aPosition");
    const GLint normal = program.attribute("aNormal");
    const GLint texCoord = program.attribute("aTexCoord");
    for (const auto& [node, world] : drawables) {
        const auto& sphere = *node->geometry();
        const auto& material = *sphere.firstMaterial();
        const auto& mesh = resources_->meshFor(sphere);
        glUniformMatrix4fv(program.uniform("uModel"), 1, GL_FALSE, glm::value_ptr(world));
        const glm::mat4 normalMatrix = glm::inverseTranspose(world);
        glUniformMatrix4fv(program.uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniformMatrix4fv(program.uniform("uContentsTransform"), 1, GL_FALSE,
                           glm::value_ptr(material.diffuse().contentsTransform));
        const auto& image = material.diffuse().image;
        glUniform1i(program.uniform("uHasTexture"), image ? 1 : 0);
        if (image) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, resources_->textureFor(image));
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap(material.diffuse().wrapS)));
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap(material.diffuse().wrapT)));
        }
        const auto& c = material.diffuse().color;
        glUniform4f(program.uniform("uColor"), static_cast<float>(c.red()), static_cast<float>(c.green()),
                    static_cast<float>(c.blue()), static_cast<float>(c.alpha()));
        if (material.isDoubleSided()) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            glFrontFace(GL_CCW);
        }
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        constexpr GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(static_cast<GLuint>(position));
        glVertexAttribPointer(static_cast<GLuint>(position), 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        if (normal >= 0) {
            glEnableVertexAttribArray(static_cast<GLuint>(normal));
            glVertexAttribPointer(static_cast<GLuint>(normal), 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(3 * sizeof(float)));
        }
        if (texCoord >= 0) {
            glEnableVertexAttribArray(static_cast<GLuint>(texCoord));
            glVertexAttribPointer(static_cast<GLuint>(texCoord), 2, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(6 * sizeof(float)));
        }
        glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_SHORT, nullptr);
    }
    glDisable(GL_CULL_FACE);
    return true;
}

} // namespace scn
