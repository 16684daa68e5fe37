#pragma once
// 4x4 float matrix, column vectors (p' = M * p), stored column-major.
#include <array>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float operator()(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }
    float& operator()(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 translate(Vector3 t);
    static Matrix4x4 scale(Vector3 s);
    static Matrix4x4 rotate(Quaternion q);
    static Matrix4x4 trs(Vector3 t, Quaternion r, Vector3 s);
    // Right-handed clip-space projections (view space looks down -z), depth -1..1.
    static Matrix4x4 ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 perspective(float fovYDegrees, float aspect, float zNear, float zFar);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    // Full projective transform (divides by w).
    Vector3 multiplyPoint(Vector3 p) const;
    // Affine transform (ignores the last row).
    Vector3 multiplyPoint3x4(Vector3 p) const;
    Vector3 multiplyVector(Vector3 v) const;
    Vector3 getPosition() const { return {m[12], m[13], m[14]}; }
    Vector3 getColumn3(int col) const;
    Matrix4x4 transpose() const;
    // The inverse, or the identity when the matrix is singular.
    Matrix4x4 inverse() const;
    float determinant() const;
};

}  // namespace Engine
