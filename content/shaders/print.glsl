// A picture printed with _Pattern1, which repeats every _PatternSize world units. The material must have `repeat`.
uniform sampler2D _Pattern1;
uniform float _PatternSize;

vec4 Shade() {
    return Sample(_MainTex, uv) * Sample(_Pattern1, world.xy / _PatternSize) * tint;
}
