// The shape of a distance field in the tint, sharp at any size. _Grow moves its edge outwards: 1 is the field's reach.
uniform float _Grow;

vec4 Shade() {
    float inside = Sample(_MainTex, uv).a - 0.5 + _Grow * 0.5;
    return tint * clamp(inside / max(fwidth(inside), 0.0001) + 0.5, 0.0, 1.0);
}
