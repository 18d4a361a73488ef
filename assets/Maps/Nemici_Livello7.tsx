<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello7" tilewidth="64" tileheight="64" tilecount="7" columns="4">
 <image source="Sfondo_Livello7.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.9"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1460"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="1.42"/>
    <property name="velocitaMassima" value="2.12"/>
   </properties>
  </tile>
  <tile id="1" type="CacciaVeloce">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="2.6"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1950"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="2.95"/>
    <property name="velocitaMassima" value="4.13"/>
   </properties>
  </tile>
  <tile id="2" type="CecchinoMirato">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.9"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="2440"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="0.94"/>
    <property name="velocitaMassima" value="1.42"/>
   </properties>
  </tile>
  <tile id="3" type="ArieteKamikaze">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="2.6"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="2440"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="5.31"/>
    <property name="velocitaMassima" value="6.49"/>
   </properties>
  </tile>
  <tile id="4" type="CorazzataPesante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="11.7"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="5850"/>
    <property name="puntiColpo" value="15"/>
    <property name="dropMin" value="2"/>
    <property name="dropMax" value="5"/>
    <property name="velocita" value="0.59"/>
    <property name="velocitaMassima" value="0.83"/>
   </properties>
  </tile>
  <tile id="5" type="MinaRotante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="6.5"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="4390"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="4"/>
   </properties>
  </tile>
  <tile id="6" type="boss_Quasar">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="204"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="53800"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.1"/>
   </properties>
  </tile>
</tileset>
