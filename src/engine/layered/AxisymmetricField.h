#pragma once
// The field of one circular load in its own cylindrical axes at a point (r, z): the six radial
// functions from which the Cartesian displacements, stresses and strains follow.
//
// Signs: stresses positive in tension (a compressive stress is negative); z and w positive
// downwards; r and u positive away from the load's axis.
namespace dunaro::layered {

struct AxisymmetricField {
    double szz = 0;    // vertical normal stress, MPa
    double srz = 0;    // shear stress on horizontal planes, radial direction, MPa
    double w = 0;      // vertical displacement, mm
    double u = 0;      // radial displacement, mm
    double ssum = 0;   // radial plus tangential stress, sr + st, MPa
    double sdiff = 0;  // radial minus tangential stress, sr - st, MPa

    double sr() const { return (ssum + sdiff) / 2; }
    double st() const { return (ssum - sdiff) / 2; }

    AxisymmetricField& operator+=(const AxisymmetricField& o) {
        szz += o.szz, srz += o.srz, w += o.w, u += o.u, ssum += o.ssum, sdiff += o.sdiff;
        return *this;
    }
    friend AxisymmetricField operator*(double k, const AxisymmetricField& f) {
        return {k * f.szz, k * f.srz, k * f.w, k * f.u, k * f.ssum, k * f.sdiff};
    }
};

}  // namespace dunaro::layered
