/*
 * Builds, combines, inverts and takes apart 4x4 transforms. Element access goes through one table
 * that maps a storage index to a named member; the public operators check their range first, while
 * internal loops use the unchecked helper. TRS builds on Rotate, and LookAt builds on TRS, so all
 * three share the same rotation convention. Results are assembled in a new matrix, which lets a
 * caller assign one back to its own operand.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/FloatFormat.h"
#include "engine/math/Mathf.h"

#include <array>
#include <ostream>
#include <stdexcept>

namespace Engine {

namespace {

// The members by storage index (row + column * 4).
constexpr float Matrix4x4::*Members[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// Does no range check, so callers must pass 0 to 15. Member pointers allow indexing without
// treating sixteen separate fields as one array.
float At(const Matrix4x4& m, int index) { return m.*Members[index]; }
float& At(Matrix4x4& m, int index) { return m.*Members[index]; }

}  // namespace

float Matrix4x4::operator[](int index) const {
    if (index < 0 || index >= 16) throw std::out_of_range("Invalid matrix index!");
    return At(*this, index);
}

float& Matrix4x4::operator[](int index) {
    if (index < 0 || index >= 16) throw std::out_of_range("Invalid matrix index!");
    return At(*this, index);
}

float Matrix4x4::operator()(int row, int column) const {
    // Each coordinate is tested on its own, since a bad pair can still give a valid index: (4, 0)
    // would land on 4, which is m01.
    if (row < 0 || row >= 4 || column < 0 || column >= 4) throw std::out_of_range("Invalid matrix index!");
    return At(*this, row + column * 4);
}

float& Matrix4x4::operator()(int row, int column) {
    if (row < 0 || row >= 4 || column < 0 || column >= 4) throw std::out_of_range("Invalid matrix index!");
    return At(*this, row + column * 4);
}

Vector4 Matrix4x4::GetColumn(int index) const {
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    // A bad index throws at the first row, before anything is written.
    for (int row = 0; row < 4; ++row) (*this)(row, index) = column[row];
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    for (int column = 0; column < 4; ++column) (*this)(index, column) = row[column];
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactors in double: single precision loses too much on near-singular TRS matrices.
    std::array<double, 16> a{};
    for (int i = 0; i < 16; ++i) a[i] = At(*this, i);
    std::array<double, 16> inv{};
    // Each inv entry is a signed 3x3 cofactor, already placed in transposed position, so dividing
    // by the determinant finishes the inverse. For Scale(2, 4, 5), inv[0] is 4 * 5 * 1 = 20 and
    // the determinant 40, giving 0.5.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Reuses the cofactors: the first row of inv times the first column of the matrix is the
    // determinant.
    const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // Tests for exactly zero rather than a small threshold, so tiny scales still invert: a uniform
    // 0.0001 has a determinant near 1e-12. The finite test catches NaN and infinite elements.
    if (det == 0.0 || !std::isfinite(det)) return zero;
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) At(result, i) = static_cast<float>(inv[i] / det);
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) result(column, row) = (*this)(row, column);
    }
    return result;
}

float Matrix4x4::determinant() const {
    // The letters run row by row, unlike the column order of storage.
    const double a = m00, b = m01, c = m02, d = m03;
    const double e = m10, f = m11, g = m12, h = m13;
    const double i = m20, j = m21, k = m22, l = m23;
    const double m = m30, n = m31, o = m32, p = m33;
    // These six 2x2 minors of the bottom two rows are shared by the four terms of the expansion
    // along the top row.
    const double kp_lo = k * p - l * o, jp_ln = j * p - l * n, jo_kn = j * o - k * n;
    const double ip_lm = i * p - l * m, io_km = i * o - k * m, in_jm = i * n - j * m;
    // The cast can underflow to 0 where inverse() still succeeds: a uniform scale of 1e-16 has
    // determinant 1e-48, too small for a float. Do not use a zero here to predict a singular
    // result there.
    return static_cast<float>(a * (f * kp_lo - g * jp_ln + h * jo_kn) - b * (e * kp_lo - g * ip_lm + h * io_km) +
                              c * (e * jp_ln - f * ip_lm + h * in_jm) - d * (e * jo_kn - f * io_km + g * in_jm));
}

// The comparison is exact, so a matrix multiplied by its inverse may fail it through rounding.
bool Matrix4x4::isIdentity() const { return *this == identity; }

Quaternion Matrix4x4::rotation() const {
    // Column 2 serves as forward and column 1 as up. Column 0 is not read, so a mirrored X axis
    // does not show in the result.
    return Quaternion::LookRotation(Vector3(m02, m12, m22), Vector3(m01, m11, m21));
}

Vector3 Matrix4x4::lossyScale() const {
    // Lengths carry no sign, so Scale(-2, 1, 1) reports (2, 1, 1).
    return {Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(),
            Vector3(m02, m12, m22).magnitude()};
}

bool Matrix4x4::ValidTRS() const {
    if (m30 != 0.0f || m31 != 0.0f || m32 != 0.0f || m33 != 1.0f) return false;
    const Vector3 columns[3] = {{m00, m10, m20}, {m01, m11, m21}, {m02, m12, m22}};
    for (const Vector3& c : columns) {
        // Runs before the columns are normalized below. The bound is on the squared length, so
        // axes shorter than 1e-6 are rejected; NaN passes the first comparison and needs the
        // second.
        if (c.sqrMagnitude() < 1e-12f || !std::isfinite(c.sqrMagnitude())) return false;
    }
    // Rotation times axis scale keeps the columns at right angles.
    for (int i = 0; i < 3; ++i) {
        const Vector3 a = columns[i].normalized();
        const Vector3 b = columns[(i + 1) % 3].normalized();
        // With unit columns the dot product is the cosine of their angle, so the tolerance does
        // not depend on scale. Negative scales pass, as mirroring keeps right angles.
        if (std::fabs(Vector3::Dot(a, b)) > 1e-4f) return false;
    }
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector3 p = MultiplyPoint3x4(point);
    // Stays 1 for affine matrices. For a Perspective matrix it equals -point.z, so a point at view
    // depth 0 has no finite result.
    const float w = m30 * point.x + m31 * point.y + m32 * point.z + m33;
    return p / w;
}

std::string Matrix4x4::ToString() const { return ToString("F5"); }

std::string Matrix4x4::ToString(std::string_view format) const {
    std::string out;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The 5 applies when format is empty or unknown. Columns are separated by tabs, and
            // the last row also ends with a newline.
            out += FormatFloat((*this)(row, column), format, 5);
            out += column < 3 ? "\t" : "\n";
        }
    }
    return out;
}

Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion q, Vector3 s) {
    Matrix4x4 m = Rotate(q);
    // Scaling whole columns equals multiplying by Scale(s) on the right, so points are scaled
    // first, then rotated, then moved. With no rotation, s = (2, 2, 2) and pos = (1, 0, 0), the
    // point (1, 0, 0) goes to (3, 0, 0).
    m.m00 *= s.x; m.m10 *= s.x; m.m20 *= s.x;
    m.m01 *= s.y; m.m11 *= s.y; m.m21 *= s.y;
    m.m02 *= s.z; m.m12 *= s.z; m.m22 *= s.z;
    m.m03 = pos.x;
    m.m13 = pos.y;
    m.m23 = pos.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 vector) {
    Matrix4x4 m = identity;
    m.m03 = vector.x;
    m.m13 = vector.y;
    m.m23 = vector.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    // The factor 2 of the formula is folded in here, so xx means 2 * x * x. q must have unit
    // length, as nothing normalizes it. A quarter turn about Z has z = w = 0.7071, so zz and wz
    // are 1, giving m00 = 0 and m10 = 1: X turns to Y.
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz); m.m01 = xy - wz;          m.m02 = xz + wy;
    m.m10 = xy + wz;          m.m11 = 1.0f - (xx + zz); m.m12 = yz - wx;
    m.m20 = xz - wy;          m.m21 = yz + wx;          m.m22 = 1.0f - (xx + yy);
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 vector) {
    Matrix4x4 m;
    m.m00 = vector.x;
    m.m11 = vector.y;
    m.m22 = vector.z;
    // A new matrix is all zeros, so w must be set for points to keep it.
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    const float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    // Near 1 and far 3 give m22 = -2 and m23 = -3. At z = -1 that is (2 - 3) / 1 = -1, and at z =
    // -3 it is (6 - 3) / 3 = 1. The two distances must differ, and aspect must not be 0.
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.0f * zFar * zNear / depth;
    // Copies -z into w for the later divide; m33 must stay 0 for that.
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity;
    // Each axis is scaled to a width of 2 and then centred: left 0 and right 10 give 0.2 and an
    // offset of -1, so 0 maps to -1 and 10 to 1. Opposite bounds must differ.
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    // When from equals to, LookRotation receives a zero direction.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

// The right operand acts first: (a * b) * v equals a * (b * v) apart from rounding.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            // Indexes are in range by construction: no checked access in the transforms' hot path.
            for (int k = 0; k < 4; ++k) sum += At(a, row + k * 4) * At(b, k + column * 4);
            At(result, row + column * 4) = sum;
        }
    }
    return result;
}

// Uses all four rows and does not divide by w. A v.w of 1 applies the translation, and 0 leaves it
// out.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        // A NaN element makes a matrix unequal even to itself, while 0 and -0 match.
        if (At(a, i) != At(b, i)) return false;
    }
    return true;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) { return out << m.ToString(); }

}  // namespace Engine
