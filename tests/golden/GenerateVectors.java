// Writes the golden vectors: StrictMath's results, which are defined to be those of fdlibm 5.3.
//
//   java GenerateVectors.java DIRECTORY [COUNT]
//
// Each NAME.bin holds COUNT records of little-endian doubles: the argument or arguments, then the result.
// Arguments are finite and a NaN result is written as the library NaN. Infinite and NaN arguments and
// atan2 of two zeros, where the library has rules of its own, are in the tests' tables instead.
import java.io.IOException;
import java.math.BigInteger;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Random;
import java.util.function.DoubleBinaryOperator;
import java.util.function.DoubleSupplier;
import java.util.function.DoubleUnaryOperator;

public class GenerateVectors {
  static final long LIBRARY_NAN = 0xFFF8000000000000L;
  static final double LN2 = 0.6931471805599453;
  static final int PI_BITS = 1400;
  static final BigInteger HALF_PI = arccot(5).shiftLeft(3).subtract(arccot(239).shiftLeft(1));  // Machin

  static final Random random = new Random();
  static Path directory;
  static int count;

  static double uniform(double low, double high) { return low + (high - low) * random.nextDouble(); }

  static int between(int low, int high) { return low + random.nextInt(high - low + 1); }

  static double signed(double x) { return random.nextBoolean() ? x : -x; }

  // A positive value with an exponent in [low, high].
  static double scaled(int low, int high) { return Math.scalb(uniform(1, 2), between(low, high)); }

  static double anyPositive() { return random.nextInt(16) == 0 ? scaled(-1075, -1022) : scaled(-1022, 1023); }

  // Up to 2^40 steps from one of the points, closer ones as likely as distant ones.
  static double near(double... points) {
    double point = points[random.nextInt(points.length)];
    long steps = random.nextLong() >> between(23, 63);
    return Double.longBitsToDouble(Double.doubleToRawLongBits(point) + steps);
  }

  static double oneOf(DoubleSupplier... sources) { return sources[random.nextInt(sources.length)].getAsDouble(); }

  // atan(1 / n) in fixed point.
  static BigInteger arccot(int n) {
    BigInteger sum = BigInteger.ZERO;
    BigInteger power = BigInteger.ONE.shiftLeft(PI_BITS).divide(BigInteger.valueOf(n));
    for (int k = 1; power.signum() != 0; k += 2) {
      sum = sum.add(power.divide(BigInteger.valueOf(k)));
      power = power.divide(BigInteger.valueOf(-n * n));
    }
    return sum;
  }

  // A double m * 2^e unusually close to a multiple of pi/2: m is the denominator of a continued-fraction
  // convergent of 2^e / (pi/2).
  static double hardToReduce() {
    int e = between(-52, 971);
    BigInteger a = HALF_PI;
    BigInteger b = BigInteger.ONE.shiftLeft(PI_BITS + e).mod(HALF_PI);
    BigInteger previous = BigInteger.ZERO;
    BigInteger m = BigInteger.ONE;
    for (int bits = between(44, 53); ; ) {
      BigInteger[] step = a.divideAndRemainder(b);
      BigInteger next = step[0].multiply(m).add(previous);
      if (next.bitLength() > bits) return Math.scalb(m.doubleValue(), e);
      previous = m;
      m = next;
      a = b;
      b = step[1];
    }
  }

  static double angle() {
    return signed(oneOf(() -> anyPositive(), () -> scaled(-30, 24), () -> uniform(0, 8), () -> hardToReduce(),
        () -> near(Math.rint(scaled(0, 22)) * (Math.PI / 2)),
        () -> near(0x1p-28, 0x1p-27, 0.3, 0.6744, 0.78125, Math.PI / 4, 3 * Math.PI / 4, 0x1p18 * Math.PI,
            1e22, 1e300)));
  }

  static double exponent() {
    return signed(oneOf(() -> anyPositive(), () -> scaled(-60, 10), () -> uniform(0, 45), () -> uniform(0, 750),
        () -> near(between(1, 120) * LN2 / 2),
        () -> near(0x1p-55, 0x1p-54, 0x1p-28, 1, 22, 708.3964185322641, 709.782712893384, 710.4758600739439,
            745.1332191019411)));
  }

  static double logArgument() {
    return oneOf(() -> anyPositive(), () -> uniform(0, 4), () -> signed(scaled(-60, 60)), () -> near(1),
        () -> Math.scalb(near(1, 1.38, Math.sqrt(2), 1.42), between(-8, 8)),
        () -> StrictMath.pow(10, between(-320, 308)));
  }

  static double log1pArgument() {
    return oneOf(() -> anyPositive(), () -> signed(scaled(-60, 0)), () -> logArgument() - 1,
        () -> near(-1, Math.sqrt(0.5) - 1, Math.sqrt(2) - 1, 0x1p-54, 0x1p-29, 0x1p53));
  }

  static double sine() {
    return signed(oneOf(() -> uniform(0, 1), () -> uniform(0.5, 1), () -> scaled(-60, 0), () -> scaled(-1075, 8),
        () -> near(0x1p-57, 0x1p-27, 0.5, 0.975, 1)));
  }

  static double tangent() {
    return signed(oneOf(() -> anyPositive(), () -> uniform(0, 4), () -> scaled(-32, 70),
        () -> near(0x1p-29, 0.4375, 0.6875, 1.1875, 2.4375, 0x1p66)));
  }

  static double powerBase() {
    double x = oneOf(() -> anyPositive(), () -> uniform(0, 4), () -> near(1), () -> between(0, 20),
        () -> near(Math.sqrt(1.5), Math.sqrt(3)));
    return random.nextInt(5) == 0 ? -x : x;
  }

  // Mostly exponents that keep the power in range or put it at the edge of the range.
  static double powerExponent(double x) {
    double perBinade = LN2 / StrictMath.log(Math.abs(x));
    double y = oneOf(() -> uniform(-1080, 1030) * perBinade, () -> signed(scaled(-10, 9)) * perBinade,
        () -> near(1024, -1022, -1074, -1075) * perBinade, () -> between(-12, 12) / 2.0,
        () -> signed(scaled(-70, 70)));
    return x < 0 && random.nextInt(8) != 0 ? Math.rint(y) : y;
  }

  // A second operand: unrelated to x, of a similar size, or nearly equal.
  static double partner(double x) {
    return signed(oneOf(() -> anyPositive(), () -> x * scaled(-64, 64), () -> x * scaled(-3, 2), () -> near(x)));
  }

  static double operand() {
    return signed(oneOf(() -> anyPositive(), () -> scaled(-10, 10), () -> near(0x1p-1022, 0x1p-500, 1, 0x1p500)));
  }

  static void write(String name, DoubleSupplier first, DoubleUnaryOperator second, DoubleBinaryOperator f)
      throws IOException {
    random.setSeed(name.hashCode());
    ByteBuffer out = ByteBuffer.allocate(count * (second == null ? 16 : 24)).order(ByteOrder.LITTLE_ENDIAN);
    while (out.hasRemaining()) {
      double a = first.getAsDouble();
      double b = second == null ? 0 : second.applyAsDouble(a);
      if (!Double.isFinite(a) || !Double.isFinite(b) || (name.equals("atan2") && a == 0 && b == 0)) continue;
      out.putDouble(a);
      if (second != null) out.putDouble(b);
      double result = f.applyAsDouble(a, b);
      out.putLong(Double.isNaN(result) ? LIBRARY_NAN : Double.doubleToRawLongBits(result));
    }
    Files.write(directory.resolve(name + ".bin"), out.array());
  }

  static void write(String name, DoubleSupplier argument, DoubleUnaryOperator f) throws IOException {
    write(name, argument, null, (x, unused) -> f.applyAsDouble(x));
  }

  public static void main(String[] args) throws IOException {
    directory = Path.of(args[0]);
    count = args.length > 1 ? Integer.parseInt(args[1]) : 20000;
    write("exp", () -> exponent(), StrictMath::exp);
    write("expm1", () -> exponent(), StrictMath::expm1);
    write("log", () -> logArgument(), StrictMath::log);
    write("log10", () -> logArgument(), StrictMath::log10);
    write("log1p", () -> log1pArgument(), StrictMath::log1p);
    write("sin", () -> angle(), StrictMath::sin);
    write("cos", () -> angle(), StrictMath::cos);
    write("tan", () -> angle(), StrictMath::tan);
    write("asin", () -> sine(), StrictMath::asin);
    write("acos", () -> sine(), StrictMath::acos);
    write("atan", () -> tangent(), StrictMath::atan);
    write("sinh", () -> exponent(), StrictMath::sinh);
    write("cosh", () -> exponent(), StrictMath::cosh);
    write("tanh", () -> exponent(), StrictMath::tanh);
    write("pow", () -> powerBase(), x -> powerExponent(x), StrictMath::pow);
    write("rem", () -> operand(), x -> partner(x), (x, y) -> x % y);
    write("atan2", () -> operand(), y -> partner(y), StrictMath::atan2);
    write("hypot", () -> operand(), x -> partner(x), StrictMath::hypot);
  }
}
