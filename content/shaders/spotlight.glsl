// The picture, fading out towards _Radius units from _Center. See TovuSpriteMaterialCenter.
uniform vec4 _Center;
uniform float _Radius;

vec4 Shade() {
    return Sample(_MainTex, uv) * tint * (1.0 - smoothstep(_Radius * 0.6, _Radius, distance(world.xy, _Center.xy)));
}
