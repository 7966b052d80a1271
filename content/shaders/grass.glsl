// Pales a sprite towards _Haze the higher it stands between _HeightMin and _HeightMax, which a GrassSpritesPackH has
// stored in its blue.
uniform vec4 _Haze;

vec4 Shade() {
    vec4 color = Sample(_MainTex, uv);
    return mix(color, vec4(_Haze.rgb, 1.0) * color.a, _Haze.a * tint.b / max(tint.a, 0.001)) * tint.a;
}
