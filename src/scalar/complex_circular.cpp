// Method: the addition theorems, with the circular functions of one part and the hyperbolic functions of the
// other.
#include "scalar/complex_circular.h"

#include "scalar/circular.h"
#include "scalar/complex_arithmetic.h"
#include "scalar/hyperbolic.h"

namespace ve {

// Builds the complex functions from real kernels applied to each part. Off the real axis, sine and
// cosine both run through this joint kernel and drop the half they don't need, while tangent and
// hyperbolic tangent become one ComplexDivide. The kernels test im == 0, which also holds for -0,
// to return an imaginary part of +0.
template <class T>
VE_KERNEL void ComplexSinCosKernel(T re, T im, T* sinRe, T* sinIm, T* cosRe, T* cosIm) {
  T s, c;
  SinCosKernel(re, &s, &c);
  if (im == 0) {
    StoreComplex(sinRe, sinIm, s, 0);
    StoreComplex(cosRe, cosIm, c, 0);
    return;
  }
  const T sh = SinhKernel(im);
  const T ch = CoshKernel(im);
  // Without this case a large im would give NaN: at im = 1000 in double, ch is Inf and ch * s
  // would be Inf * 0.
  if (re == 0) {
    StoreComplex(sinRe, sinIm, 0, sh);
    StoreComplex(cosRe, cosIm, ch, 0);
  } else {
    StoreComplex(sinRe, sinIm, ch * s, sh * c);
    StoreComplex(cosRe, cosIm, ch * c, FlipSign(sh * s));
  }
}

// Off the real axis either function needs all four real kernels, so the other one costs two products.

template <class T>
VE_KERNEL void ComplexSinKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0) return StoreComplex(outRe, outIm, SinKernel(re), 0);
  T cosRe, cosIm;
  ComplexSinCosKernel(re, im, outRe, outIm, &cosRe, &cosIm);
}

template <class T>
VE_KERNEL void ComplexCosKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0) return StoreComplex(outRe, outIm, CosKernel(re), 0);
  T sinRe, sinIm;
  ComplexSinCosKernel(re, im, &sinRe, &sinIm, outRe, outIm);
}

template <class T>
VE_KERNEL void ComplexTanKernel(T re, T im, T* outRe, T* outIm) {
  const T t = TanKernel(re);
  if (im == 0) return StoreComplex(outRe, outIm, t, 0);
  const T h = TanhKernel(im);
  // tan(x + iy) = (t + ih) / (1 - i * t * h). T is explicit because the literal 1 would otherwise
  // deduce int and conflict.
  ComplexDivide<T>(t, h, 1, FlipSign(t * h), outRe, outIm);
}

template <class T>
VE_KERNEL void ComplexSinhKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0) return StoreComplex(outRe, outIm, SinhKernel(re), 0);
  T s, c;
  SinCosKernel(im, &s, &c);
  // The parts swap roles compared with sine: the circular functions take im and the hyperbolic
  // ones re.
  StoreComplex(outRe, outIm, SinhKernel(re) * c, CoshKernel(re) * s);
}

template <class T>
VE_KERNEL void ComplexCoshKernel(T re, T im, T* outRe, T* outIm) {
  if (im == 0) return StoreComplex(outRe, outIm, CoshKernel(re), 0);
  T s, c;
  SinCosKernel(im, &s, &c);
  StoreComplex(outRe, outIm, CoshKernel(re) * c, SinhKernel(re) * s);
}

template <class T>
VE_KERNEL void ComplexTanhKernel(T re, T im, T* outRe, T* outIm) {
  const T h = TanhKernel(re);
  if (im == 0) return StoreComplex(outRe, outIm, h, 0);
  const T t = TanKernel(im);
  // The same quotient as in ComplexTanKernel, but the denominator's imaginary part keeps its plus
  // sign.
  ComplexDivide<T>(h, t, 1, h * t, outRe, outIm);
}

VE_INSTANTIATE_KERNEL(ComplexSinCosKernel);
VE_INSTANTIATE_KERNEL(ComplexSinKernel);
VE_INSTANTIATE_KERNEL(ComplexCosKernel);
VE_INSTANTIATE_KERNEL(ComplexTanKernel);
VE_INSTANTIATE_KERNEL(ComplexSinhKernel);
VE_INSTANTIATE_KERNEL(ComplexCoshKernel);
VE_INSTANTIATE_KERNEL(ComplexTanhKernel);

}  // namespace ve
