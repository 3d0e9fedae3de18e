#!/usr/bin/python3
"""Exp, Log, Sin and Cos over contiguous arrays: libvecore beside numpy, in one process, on the same arrays.

Prints ns per element at 1 Ki and 64 Ki elements for both, the least of 40 timings taken by turns (the
machine's other load only adds time), and the time of a call on one element: what a call costs besides its
elements, ctypes for libvecore and the ufunc machinery for numpy. Arguments are uniform in [-20, 20] (exp), [0.01, 100] (log) and [-6, 6] (sin, cos).

    bench/numpy_peer.py [path/to/libvecore.so [Log<d>]]     (Debian: apt-get install python3-numpy)
"""
import ctypes
import sys
import timeit

import numpy as np

library = ctypes.CDLL(sys.argv[1] if len(sys.argv) > 1 else "build/release/libvecore.so")
# (name, numpy function, low, high, returns the count of elements done)
cases = [("Exp", np.exp, -20, 20, False), ("Log", np.log, 0.01, 100, True),
         ("Sin", np.sin, -6, 6, False), ("Cos", np.cos, -6, 6, False)]
types = [(np.float64, "d", ctypes.c_double), (np.float32, "f", ctypes.c_float)]
rng = np.random.default_rng(1)


def export(name, code, element, counted):
    mangled = f"_ZN2ve{len(name)}{name}I{code}EE{'j' if counted else 'v'}PT_S2_jjj"
    function = getattr(library, mangled)
    pointer = ctypes.POINTER(element)
    function.argtypes = [pointer, pointer, ctypes.c_uint, ctypes.c_uint, ctypes.c_uint]
    function.restype = ctypes.c_uint if counted else None
    return function


def per_element(calls, n):
    """The least ns per element of each call, timed by turns so that both see the same load."""
    repeats = max(1, (1 << 17) // n)
    times = [[] for _ in calls]
    for _ in range(40):
        for call, taken in zip(calls, times):
            taken.append(timeit.timeit(call, number=repeats) / repeats / n * 1e9)
    return [min(taken) for taken in times]


print("| form | n | libvecore ns | numpy ns | ratio | libvecore, one element | numpy, one element |")
print("|---|---|---|---|---|---|---|")
only = sys.argv[2] if len(sys.argv) > 2 else ""
for dtype, code, element in types:
    for name, ufunc, low, high, counted in cases:
        if only not in f"{name}<{code}>":
            continue
        ours = export(name, code, element, counted)
        for n in (1 << 10, 1 << 16):
            x = rng.uniform(low, high, n).astype(dtype)
            out = np.empty_like(x)
            pointer = ctypes.POINTER(element)
            xp, op = x.ctypes.data_as(pointer), out.ctypes.data_as(pointer)
            expected = ufunc(x)
            ours(op, xp, 1, 1, n)
            assert np.allclose(out, expected, rtol=1e-6), name
            a, b = per_element([lambda: ours(op, xp, 1, 1, n), lambda: ufunc(x, out=out)], n)
            one_ours, one_numpy = per_element([lambda: ours(op, xp, 1, 1, 1), lambda: ufunc(x[:1], out=out[:1])], 1)
            print(f"| `{name}<{np.dtype(dtype).name.replace('float64', 'double').replace('float32', 'float')}>` "
                  f"| {n // 1024} Ki | {a:.2f} | {b:.2f} | {a / b:.2f} | {one_ours:.0f} | {one_numpy:.0f} |")
