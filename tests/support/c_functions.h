// The C functions of one name as a KernelPair: veSingleScalar<Name> and veDoubleScalar<Name>, or their
// ComplexScalar forms.
#pragma once

#include "support/rows.h"
#include "vecore/scalar.h"

#define REAL(Name) ve::test::KernelPair("Scalar" #Name, veSingleScalar##Name, veDoubleScalar##Name)
#define COMPLEX(Name) \
  ve::test::KernelPair("ComplexScalar" #Name, veSingleComplexScalar##Name, veDoubleComplexScalar##Name)
